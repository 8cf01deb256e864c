/*
 * Applies the wrap-around rule to signed angles, so results that pass the half turn are folded
 * back into (-180, 180].
 */
#include "utils/scroll/RoundScrollInfiniteModifier.h"

#include "engine/core/Transform.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll::RoundScroll {

float RoundScrollInfiniteModifier::GetTargetByRotation(float angle, float& min, float& max) const {
    angle = ScrollDirection::ClampAngle(angle);
    // The new end is stored in `max`, so the next spoke goes beyond it. With `max` 170 and a
    // spacing of 30, both become -160, not 200.
    if (angle <= _minBorder) return max = ScrollDirection::ClampAngle(max + _distanceBetweenObjects);
    if (angle >= _maxBorder) return min = ScrollDirection::ClampAngle(min - _distanceBetweenObjects);
    return angle;
}

float RoundScrollInfiniteModifier::Coordinate(const Engine::Transform& item) const {
    return ScrollDirection::SignedAngle(item);
}

void RoundScrollInfiniteModifier::WriteCoordinate(Engine::Transform& item, float coordinate) const {
    // A spoke that did not move carries the angle just read from it, so the exact comparison
    // spares it a write.
    if (coordinate == Coordinate(item)) return;
    const Engine::Vector3 angles = item.eulerAngles();
    item.SetEulerAngles({angles.x, angles.y, coordinate});
}

}  // namespace Scroll::RoundScroll
