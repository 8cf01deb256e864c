#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

#include "engine/math/Detail/VectorMotion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A 4D vector (homogeneous points, shader-style parameters). == is approximate like Vector2's.
// Converts implicitly from Vector3 and Vector2 (missing components 0) and to them (extra ones dropped).
struct Vector4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue = 0.f, float wValue = 0.f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    static constexpr float kEqualSqrDistance = 1e-5f * 1e-5f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    // 0 to 3 are x, y, z, w; anything else is a programming error.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4 && "Vector4 index must be 0 (x) to 3 (w)");
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4 && "Vector4 index must be 0 (x) to 3 (w)");
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        *this = Vector4{newX, newY, newZ, newW};
    }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector4 Normalize(Vector4 value) {
        const float length = value.magnitude();
        return length > kNormalizeEpsilon ? value / length : Vector4{};
    }
    constexpr void Scale(Vector4 scale) { *this = Scale(*this, scale); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    // t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        t = t < 0.f ? 0.f : t > 1.f ? 1.f : t;
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // Moves by at most maxDistanceDelta towards target, landing on it exactly when close enough.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        return Detail::MoveTowardsVector(current, target, maxDistanceDelta);
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    // `a` projected onto the line along b; zero when b is zero.
    static constexpr Vector4 Project(Vector4 a, Vector4 b) {
        const float sqrLength = Dot(b, b);
        if (sqrLength < std::numeric_limits<float>::denorm_min()) return {};
        return b * (Dot(a, b) / sqrLength);
    }

    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return (a - b).sqrMagnitude() < kEqualSqrDistance;
    }
    // Writes the components at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, Vector4 v);
};

inline constexpr Vector4 Vector4::zero{0.f, 0.f, 0.f, 0.f};
inline constexpr Vector4 Vector4::one{1.f, 1.f, 1.f, 1.f};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

}  // namespace Engine
