#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

// A 3D vector or point. Left-handed, Y up: right is +x, up is +y, forward is +z. == is approximate
// like Vector2's. Converts implicitly from Vector2 (z = 0) and to Vector2 (z dropped); arithmetic
// mixing the two is then ambiguous, so convert one side explicitly.
struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    static constexpr float kEqualSqrDistance = 1e-5f * 1e-5f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    // 0 is x, 1 is y, 2 is z; anything else is a programming error.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 3 && "Vector3 index must be 0 (x), 1 (y) or 2 (z)");
        return index == 0 ? x : index == 1 ? y : z;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 3 && "Vector3 index must be 0 (x), 1 (y) or 2 (z)");
        return index == 0 ? x : index == 1 ? y : z;
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 value) {
        const float length = value.magnitude();
        return length > kNormalizeEpsilon ? value / length : Vector3{};
    }
    // Multiplies component-wise in place.
    constexpr void Scale(Vector3 scale) { *this = Scale(*this, scale); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : t > 1.f ? 1.f : t;
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Rotates a towards b as directions while the length goes linearly from |a| to |b|; t clamped to
    // [0, 1]. Parallel or (nearly) zero vectors interpolate linearly; opposite ones turn about an
    // arbitrary perpendicular axis.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Moves by at most maxDistanceDelta towards target, landing on it exactly when close enough.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle() signed by the rotation about `axis` (positive when Cross(from, to) points along axis).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // `vector` shortened to maxLength when longer, else unchanged.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // Mirrors inDirection about the plane whose normal is inNormal (a unit vector).
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        return -2.f * Dot(inNormal, inDirection) * inNormal + inDirection;
    }
    // `vector` projected onto the line along onNormal (any length); zero when onNormal is zero.
    static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < std::numeric_limits<float>::denorm_min()) return {};
        return onNormal * (Dot(vector, onNormal) / sqrLength);
    }
    // `vector` projected onto the plane through the origin with normal planeNormal (any length);
    // unchanged when planeNormal is zero.
    static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float sqrLength = Dot(planeNormal, planeNormal);
        if (sqrLength < std::numeric_limits<float>::denorm_min()) return vector;
        return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
    }
    // Mathf::SmoothDamp for vectors (the speed cap applies to the vector's length).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // "(x, y, z)" with two decimals: "(1.00, 2.50, 0.00)".
    std::string ToString() const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return (a - b).sqrMagnitude() < kEqualSqrDistance;
    }
    // Writes the components at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, Vector3 v);
};

inline constexpr Vector3 Vector3::zero{0.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::one{1.f, 1.f, 1.f};
inline constexpr Vector3 Vector3::up{0.f, 1.f, 0.f};
inline constexpr Vector3 Vector3::down{0.f, -1.f, 0.f};
inline constexpr Vector3 Vector3::left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::right{1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Vector3::back{0.f, 0.f, -1.f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace Engine
