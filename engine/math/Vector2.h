#pragma once

#include <cassert>
#include <cmath>
#include <iosfwd>
#include <limits>
#include <string>

namespace Engine {

// A 2D vector or point in world units. == is approximate: the squared length of the difference is
// below 9.99999944e-11 (1e-5 squared). Converts implicitly to and from Vector3 (see Vector3.h).
struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Squared distance below which two vectors compare equal.
    static constexpr float kEqualSqrDistance = 1e-5f * 1e-5f;
    // Length at or below which normalized() gives the zero vector.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    // 0 is x, 1 is y; anything else is a programming error.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 2 && "Vector2 index must be 0 (x) or 1 (y)");
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 2 && "Vector2 index must be 0 (x) or 1 (y)");
        return index == 0 ? x : y;
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector2 normalized() const {
        Vector2 result = *this;
        result.Normalize();
        return result;
    }
    void Normalize() {
        const float length = magnitude();
        if (length > kNormalizeEpsilon) {
            x /= length;
            y /= length;
        } else {
            *this = Vector2{};
        }
    }
    // Multiplies component-wise in place.
    constexpr void Scale(Vector2 scale) {
        x *= scale.x;
        y *= scale.y;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.f ? 0.f : t > 1.f ? 1.f : t;
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves by at most maxDistanceDelta towards target, landing on it exactly when close enough.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // The unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle() with the sign of the turn: positive counter-clockwise (from right towards up).
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // `vector` shortened to maxLength when longer, else unchanged.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Mirrors inDirection about the line whose normal is inNormal (a unit vector).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        const float factor = -2.f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    // Turned 90 degrees counter-clockwise: right -> up.
    static constexpr Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    // Mathf::SmoothDamp for vectors (the speed cap applies to the vector's length).
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // "(x, y)" with two decimals: "(1.00, 2.50)".
    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise product and quotient.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).sqrMagnitude() < kEqualSqrDistance;
    }
    // Writes the components at full precision, for diagnostics.
    friend std::ostream& operator<<(std::ostream& out, Vector2 v);
};

inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace Engine
