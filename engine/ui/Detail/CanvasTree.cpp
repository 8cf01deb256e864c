/*
 * Flattens the active part of a transform tree into arrays, so that layout and drawing can share
 * one gathering. Refresh compares the structure counter with its value at the last gathering and,
 * if it has moved, clears the arrays and has Gather refill them depth first. The arrays hold plain
 * pointers, so call Refresh before reading them.
 */
#include "engine/ui/Detail/CanvasTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI::Detail {
namespace {

// Appends the components of `object` that are a T and enabled (those that are no behaviour
// always count). Returns how many.
template <class T, class Accept>
std::uint32_t AppendEnabled(const GameObject& object, std::vector<T*>& out, const Accept& accept) {
    std::uint32_t count = 0;
    for (const auto& component : object.components()) {
        auto* item = dynamic_cast<T*>(component.get());
        if (item == nullptr || !accept(*item)) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        out.push_back(item);
        ++count;
    }
    return count;
}

template <class T>
std::uint32_t AppendEnabled(const GameObject& object, std::vector<T*>& out) {
    return AppendEnabled(object, out, [](const T&) { return true; });
}

bool IsFitter(const ILayoutController& controller) {
    return dynamic_cast<const ContentSizeFitter*>(&controller) != nullptr;
}

}  // namespace

bool CanvasTree::Refresh(const Transform& root) {
    const std::uint64_t now = GameObject::structureChangeCount();
    // Only the counter is compared, not the root, so one tree object has to serve one root.
    if (now == _gatheredAt) return false;
    _nodes.clear();
    _groups.clear();
    _masks.clear();
    _graphics.clear();
    _elements.clear();
    _controllers.clear();
    Gather(root, -1);
    _gatheredAt = now;
    return true;
}

void CanvasTree::Gather(const Transform& t, int parent) {
    const GameObject& object = t.gameObject();
    // An inactive object leaves out its whole subtree.
    if (!object.activeInHierarchy()) return;
    Node node{parent, 0, 0, 0, 0, 0, 0};
    // Each kind is stored as a start index and a count. The range is unbroken because an object's
    // own components are appended before its children are visited.
    node.groups = static_cast<std::uint32_t>(_groups.size());
    node.groupCount = AppendEnabled(object, _groups);
    node.masks = static_cast<std::uint32_t>(_masks.size());
    node.maskCount = AppendEnabled(object, _masks);
    node.graphics = static_cast<std::uint32_t>(_graphics.size());
    node.graphicCount = AppendEnabled(object, _graphics);
    const int index = static_cast<int>(_nodes.size());
    _nodes.push_back(node);
    // Two passes put fitters ahead of the object's other controllers, whatever their component
    // order.
    AppendEnabled<ILayoutController>(object, _controllers, IsFitter);
    AppendEnabled<ILayoutController>(object, _controllers, [](const ILayoutController& c) { return !IsFitter(c); });
    for (int i = 0; i < t.childCount(); ++i) Gather(*t.GetChild(i), index);
    // Appended after the recursion, so children's elements come before their parent's.
    AppendEnabled(object, _elements);
}

}  // namespace Engine::UI::Detail
