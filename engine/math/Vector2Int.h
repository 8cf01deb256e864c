#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A 2D integer vector (grid cells, pixel sizes). == is exact. Converts implicitly to Vector2.
// Integer overflow is the caller's concern, except in division (see operator/).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // 0 is x, 1 is y; anything else is a programming error.
    constexpr int& operator[](int index) {
        assert(index >= 0 && index < 2 && "Vector2Int index must be 0 (x) or 1 (y)");
        return index == 0 ? x : y;
    }
    constexpr int operator[](int index) const {
        assert(index >= 0 && index < 2 && "Vector2Int index must be 0 (x) or 1 (y)");
        return index == 0 ? x : y;
    }

    constexpr void Set(int newX, int newY) { *this = Vector2Int{newX, newY}; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Clamps each component into [min, max] in place.
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    static float Distance(Vector2Int a, Vector2Int b) {
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Per component, with Mathf's saturating conversions (NaN -> 0).
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    // "(x, y)": "(1, -2)".
    std::string ToString() const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Truncates towards zero. Dividing by 0 yields zero rather than trapping, and the one overflowing
    // quotient (the most negative int divided by -1) wraps.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {Divide(a.x, d), Divide(a.y, d)}; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    friend std::ostream& operator<<(std::ostream& out, Vector2Int v);

    // Integer division with the guards operator/ describes; shared with Vector3Int.
    static constexpr int Divide(int a, int d) {
        if (d == 0) return 0;
        return static_cast<int>(static_cast<long long>(a) / d);
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(Engine::Vector2Int v) const noexcept {
        const auto bits =
            (static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32) | static_cast<unsigned>(v.y);
        return std::hash<unsigned long long>{}(bits);
    }
};
