#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utils/scroll/ScrollType.h"

namespace Engine {
class Transform;
}

namespace Scroll {

// Geometry shared by the scrolls: the axis component of a vector and the extremes of the items'
// positions or angles. Item lists are indexed by id; empty entries (destroyed items) are skipped.
class ScrollDirection {
public:
    // comparer(value, best) is true when `value` should replace `best`.
    using Comparer = bool (*)(float value, float best);
    static bool Less(float value, float best) { return value < best; }
    static bool Greater(float value, float best) { return value > best; }

    // x for Horizontal, y for any other type.
    static float GetCurrentVector(Engine::Vector2 vector, ScrollType type);
    static float GetCurrentVector(Engine::Vector3 vector, ScrollType type) {
        return GetCurrentVector(Engine::Vector2(vector.x, vector.y), type);
    }
    // The axis position of the item chosen by `comparer` (Less: the smallest, Greater: the
    // largest; the earlier item on a tie); 0 without items.
    static float GetObjectPosition(Comparer comparer,
                                   const std::vector<Engine::Ref<Engine::Transform>>& items, ScrollType type);
    // The same over the items' signed angles about the view axis.
    static float GetObjectRotation(Comparer comparer,
                                   const std::vector<Engine::Ref<Engine::Transform>>& items);

    // An angle in degrees as a signed angle in (-180, 180]: Euler angles 0..360 above 180 lose
    // 360, and angles out of one turn are first brought into it.
    static float ClampAngle(float angle);
    // The world position's axis component.
    static float AxisPosition(const Engine::Transform& transform, ScrollType type);
    // The world rotation about the view axis as a signed angle.
    static float SignedAngle(const Engine::Transform& transform);
};

}  // namespace Scroll
