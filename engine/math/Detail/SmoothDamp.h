#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Detail {

// The critically damped spring behind Vector2::SmoothDamp and Vector3::SmoothDamp: moves `current`
// towards `target` at most `maxSpeed` units per second and stops on the target instead of
// overshooting it.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    target = current - change;

    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // Overshot: stop on the target.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.f) {
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

}  // namespace Engine::Detail
