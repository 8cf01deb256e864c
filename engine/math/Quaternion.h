#pragma once

#include <cassert>
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

// A rotation as a unit quaternion. Conventions: left-handed, Y up, Euler angles
// in degrees applied z, then x, then y (Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
// AngleAxis(z, forward)); positive angles follow the left-hand rule: AngleAxis(90, up) * forward ==
// right, and AngleAxis(90, forward) * right == up (counter-clockwise on a screen looking along +z).
// Operations other than Normalize assume unit length; the result of * stays unit length up to
// rounding, so renormalize only after long chains.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    // Identity: a default-constructed rotation is a valid one.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    // Dot products above 1 - kEqualDotEpsilon compare equal.
    static constexpr float kEqualDotEpsilon = 1e-6f;

    // 0 to 3 are x, y, z, w; anything else is a programming error.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4 && "Quaternion index must be 0 (x) to 3 (w)");
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4 && "Quaternion index must be 0 (x) to 3 (w)");
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    // Euler angles in degrees, each in [0, 360), that Euler() turns back into this rotation. x comes
    // out in [0, 90] or [270, 360); at x = 90 or 270 (gimbal lock) z is 0 and y carries the turn.
    Vector3 eulerAngles() const;
    // This quaternion scaled to unit length; identity when it is (nearly) zero.
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Quaternion Normalize(Quaternion q);
    // The rotation as an angle in degrees, in [0, 360], about a unit axis; the axis is right when the
    // angle is 0.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Rotation by z degrees about forward, then x about right, then y about up.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // `degrees` about `axis` (any length; identity when it is zero).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The angle in degrees, in [0, 180], of the rotation that takes a to b.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The opposite rotation (the conjugate, as for any unit quaternion).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Normalized linear interpolation the short way round; faster than Slerp, uneven in speed.
    // t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical interpolation the short way round, at constant angular speed; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Slerp that extrapolates for t outside [0, 1].
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away), landing on to exactly.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The rotation whose forward is along `forward` and whose up is as close to `upwards` as possible.
    // A zero forward yields identity; an upwards parallel to forward yields FromToRotation(forward
    // axis, forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The smallest rotation taking the direction `from` to the direction `to` (any lengths). Opposite
    // directions turn half a turn about an axis perpendicular to `from`; a zero vector yields identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // "(x, y, z, w)" with five decimals.
    std::string ToString() const;

    // The rotation `b` followed by `a` (a * b * v == a * (b * v)).
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // The point (or direction) `v` rotated by `q`.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    // Approximate and sign-sensitive: q and -q are the same rotation but not ==
    // (Angle(q, -q) is 0).
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return Dot(a, b) > 1.f - kEqualDotEpsilon;
    }
    // Writes the components at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, Quaternion q);
};

inline constexpr Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

}  // namespace Engine
