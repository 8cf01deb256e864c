/*
 * Implements Vector3's non-inline functions. Slerp clamps t and hands over to SlerpUnclamped,
 * which picks a straight blend, a half turn or a general rotation from the lengths and the cosine
 * between the inputs. Motion, plain angles and text output go through the Detail helpers.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Detail/VectorMotion.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Lengths below this, and cosines within this of +-1, make Slerp fall back to simpler paths.
constexpr float kSlerpEpsilon = 1e-5f;

// A unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
    // Picks the two components whose squares sum to at least about 0.5, so the root is never near
    // zero for a unit n. Forward takes this branch and gives (0, -1, 0); right takes the other and
    // gives (0, 1, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        const float k = 1.f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.f, -n.z * k, n.y * k};
    }
    const float k = 1.f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.f};
}

// The unit vector v turned by `radians` about the unit axis perpendicular to it.
Vector3 TurnAboutPerpendicularAxis(Vector3 v, Vector3 axis, float radians) {
    // This is Rodrigues' rotation formula without its term along the axis, which is zero only
    // because v is perpendicular to the axis.
    return v * std::cos(radians) + Vector3::Cross(axis, v) * std::sin(radians);
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float aLength = a.magnitude();
    const float bLength = b.magnitude();
    // Leaving early also keeps the divisions by these lengths below from dividing by zero.
    if (aLength < kSlerpEpsilon || bLength < kSlerpEpsilon) return LerpUnclamped(a, b, t);
    const float cosine = Dot(a, b) / (aLength * bLength);
    // Nearly parallel inputs give no reliable cross product for an axis, and rounding could push
    // the cosine above 1, where acos returns NaN.
    if (cosine > 1.f - kSlerpEpsilon) return LerpUnclamped(a, b, t);

    const Vector3 from = a / aLength;
    const float length = Mathf::LerpUnclamped(aLength, bLength, t);
    // Opposite vectors also have no usable cross product, so any perpendicular axis serves. Right
    // to left at t = 0.5 turns about up and passes through back.
    if (cosine < -1.f + kSlerpEpsilon) {
        return TurnAboutPerpendicularAxis(from, AnyPerpendicular(from), Mathf::PI * t) * length;
    }
    // The order a, b makes a positive angle turn towards b. From right to 3 * up at t = 0.5, the
    // direction turns 45 degrees and the length is 2.
    const Vector3 axis = Normalize(Cross(a, b));
    return TurnAboutPerpendicularAxis(from, axis, std::acos(cosine) * t) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return Detail::MoveTowardsVector(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to) { return Detail::AngleBetween(from, to); }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Right to up is +90 about forward and -90 about back, because their cross product is forward.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector3::ToString() const {
    return Detail::FormatTuple("(", {x, y, z}, 2);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    Detail::WriteShortestTuple(out, "(", {v.x, v.y, v.z});
    return out;
}

}  // namespace Engine
