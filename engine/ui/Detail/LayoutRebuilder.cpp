#include "engine/ui/Detail/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI::Detail {
namespace {

template <class T>
std::vector<T*> EnabledOn(const GameObject& object) {
    std::vector<T*> found;
    for (T* item : object.GetComponents<T>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(item);
        if (behaviour == nullptr || behaviour->isActiveAndEnabled()) found.push_back(item);
    }
    return found;
}

void CalculateInputs(Transform& t, int axis) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (int i = 0; i < t.childCount(); ++i) CalculateInputs(*t.GetChild(i), axis);
    for (ILayoutElement* element : EnabledOn<ILayoutElement>(t.gameObject())) element->CalculateLayoutInput(axis);
}

void SetLayouts(Transform& t, int axis) {
    if (!t.gameObject().activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = EnabledOn<ILayoutController>(t.gameObject());
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return dynamic_cast<ContentSizeFitter*>(c) != nullptr; });
    for (ILayoutController* controller : controllers) controller->SetLayout(axis);
    for (int i = 0; i < t.childCount(); ++i) SetLayouts(*t.GetChild(i), axis);
}

template <class Read>
float Largest(const RectTransform& rect, float start, const Read& read) {
    float size = start;
    for (ILayoutElement* element : EnabledOn<ILayoutElement>(rect.gameObject())) size = std::max(size, read(*element));
    return size;
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

float LayoutRebuilder::MinSize(const RectTransform& rect, int axis) {
    return Largest(rect, 0.f, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis) {
    return Largest(rect, MinSize(rect, axis), [axis](const ILayoutElement& e) { return e.preferredSize(axis); });
}

float LayoutRebuilder::FlexibleSize(const RectTransform& rect, int axis) {
    return Largest(rect, 0.f, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

}  // namespace Engine::UI::Detail
