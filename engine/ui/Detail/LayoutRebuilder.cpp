#include "engine/ui/Detail/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Detail/CanvasTree.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI::Detail {
namespace {

// The largest of `read` over the enabled layout elements on the rectangle's object, at least `start`.
// The object keeps its list of layout elements, so a query walks no components and casts nothing.
template <class Read>
float Largest(const RectTransform& rect, float start, const Read& read) {
    float size = start;
    for (const auto [component, element] : rect.gameObject().CachedComponents<ILayoutElement>()) {
        const bool enabled = !component->isBehaviour() || static_cast<const Behaviour*>(component)->isActiveAndEnabled();
        if (enabled) size = std::max(size, read(*element));
    }
    return size;
}

}  // namespace

void LayoutRebuilder::Rebuild(const CanvasTree& tree) {
    for (int axis = 0; axis < 2; ++axis) {
        for (ILayoutElement* element : tree.layoutElements()) element->CalculateLayoutInput(axis);
        for (ILayoutController* controller : tree.layoutControllers()) controller->SetLayout(axis);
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
