#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Detail {

// The vector types' MoveTowards: moves by at most maxDistanceDelta towards target, landing on it
// exactly when close enough.
template <class V>
V MoveTowardsVector(V current, V target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The vector types' Angle: the unsigned angle in degrees between two directions; 0 when either is
// (nearly) zero, since the angle is then meaningless.
template <class V>
float AngleBetween(V from, V to) {
    constexpr float kEpsilon = 1e-15f;  // smallest product of lengths that gives an angle
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilon) return 0.f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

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
