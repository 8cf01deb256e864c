#include "engine/math/Vector2.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Detail/SmoothDamp.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Below this product of lengths an angle is meaningless and reads as 0.
constexpr float kAngleEpsilon = 1e-15f;

}  // namespace

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.f ||
        (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleEpsilon) return 0.f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const {
    return Detail::FormatTuple("(", {x, y}, 2);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    Detail::WriteShortestTuple(out, "(", {v.x, v.y});
    return out;
}

}  // namespace Engine
