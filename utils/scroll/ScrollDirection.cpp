/*
 * Reduces world transforms to a single number, an axis position or a signed angle, and finds the
 * extreme of such numbers over the items. Both extreme searches share one loop and differ only in
 * how they measure an item.
 */
#include "utils/scroll/ScrollDirection.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Scroll {
namespace {

template <class Measure>
float Extreme(ScrollDirection::Comparer comparer, const std::vector<Engine::Ref<Engine::Transform>>& items,
              const Measure& measure) {
    bool found = false;
    float best = 0;
    for (const auto& item : items) {
        const Engine::Transform* transform = item.Get();
        if (transform == nullptr) continue;
        const float value = measure(*transform);
        // The first live item is taken whatever its value; otherwise the initial 0 would win under
        // Less against items at 3 and 5. Less and Greater are strict, so a tie keeps the earlier
        // item.
        if (!found || comparer(value, best)) best = value;
        found = true;
    }
    return best;
}

}  // namespace

float ScrollDirection::GetCurrentVector(Engine::Vector2 vector, ScrollType type) {
    return type == ScrollType::Horizontal ? vector.x : vector.y;
}

float ScrollDirection::GetObjectPosition(Comparer comparer,
                                         const std::vector<Engine::Ref<Engine::Transform>>& items,
                                         ScrollType type) {
    return Extreme(comparer, items, [type](const Engine::Transform& t) { return AxisPosition(t, type); });
}

float ScrollDirection::GetObjectRotation(Comparer comparer,
                                         const std::vector<Engine::Ref<Engine::Transform>>& items) {
    return Extreme(comparer, items, [](const Engine::Transform& t) { return SignedAngle(t); });
}

float ScrollDirection::ClampAngle(float angle) {
    // The remainder keeps the sign of the angle, so the result may still lie outside the half
    // turn: 725 gives 5 at once, while -190 stays and becomes 170 below.
    if (angle > 360.f || angle < -180.f) angle = std::fmod(angle, 360.f);
    if (angle > 180.f) return angle - 360.f;
    // Including -180 here gives the half turn one form only, 180.
    if (angle <= -180.f) return angle + 360.f;
    return angle;
}

float ScrollDirection::AxisPosition(const Engine::Transform& transform, ScrollType type) {
    return GetCurrentVector(transform.position(), type);
}

float ScrollDirection::SignedAngle(const Engine::Transform& transform) {
    return ClampAngle(transform.eulerAngles().z);
}

}  // namespace Scroll
