/*
 * Implements Vector2's non-inline functions: motion, plain angles and text output go through the
 * Detail helpers that Vector3 also uses, while the turn's sign and the length clamp are worked out
 * here.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Detail/VectorMotion.h"
#include "engine/math/Mathf.h"

namespace Engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return Detail::MoveTowardsVector(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Detail::AngleBetween(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: up to right gives 0 * 0 - 1 * 1 = -1, so 90 becomes
    // -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    // Comparing squares avoids a root for short vectors, and a zero vector returns here before the
    // division.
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
