/*
 * Sets the local scale of every item that still exists from its world position along the scroll's
 * axis, the same factor on x, y and z.
 */
#include "utils/scroll/ScrollResizingModifier.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll {

void ScrollResizingModifier::UpdateScrollObjectsScale() {
    for (const auto& item : _childObjects) {
        if (Engine::Transform* transform = item.Get()) {
            const Engine::Vector3 position = transform->position();
            transform->SetLocalScale(GetCurrentScaleByPosition({position.x, position.y}));
        }
    }
}

// With sizes 0.6 to 1 and a spacing of 5, an item at 3 gets 1 - 3 / 5 * 0.6 = 0.64, while one at 4
// gets 0.52, which is raised to 0.6.
Engine::Vector3 ScrollResizingModifier::GetCurrentScaleByPosition(Engine::Vector2 position) const {
    const float axis = ScrollDirection::GetCurrentVector(position, _scrollType);
    float size = _maxObjectSize;
    // An item exactly at the centre keeps the largest size even when there is no spacing.
    if (axis != 0) {
        // Without a spacing every item off the centre is as far as can be.
        size = _distanceBetweenObjects > 0
                   ? _maxObjectSize - std::fabs(axis) / _distanceBetweenObjects * _minObjectSize
                   : _minObjectSize;
        if (size < _minObjectSize)
            size = _minObjectSize;
        else if (size > _maxObjectSize)
            size = _maxObjectSize;
    }
    return {size, size, size};
}

}  // namespace Scroll
