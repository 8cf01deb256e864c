#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A 3D integer vector. == is exact. Converts implicitly to Vector3, explicitly to and from Vector2Int.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    constexpr explicit Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // 0 is x, 1 is y, 2 is z; anything else is a programming error.
    constexpr int& operator[](int index) {
        assert(index >= 0 && index < 3 && "Vector3Int index must be 0 (x), 1 (y) or 2 (z)");
        return index == 0 ? x : index == 1 ? y : z;
    }
    constexpr int operator[](int index) const {
        assert(index >= 0 && index < 3 && "Vector3Int index must be 0 (x), 1 (y) or 2 (z)");
        return index == 0 ? x : index == 1 ? y : z;
    }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }

    static float Distance(Vector3Int a, Vector3Int b) { return static_cast<Vector3>(a - b).magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Per component, with Mathf's saturating conversions (NaN -> 0).
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // "(x, y, z)": "(1, -2, 0)".
    std::string ToString() const;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Truncates towards zero; dividing by 0 yields zero (see Vector2Int's operator/).
    friend constexpr Vector3Int operator/(Vector3Int a, int d) {
        return {Vector2Int::Divide(a.x, d), Vector2Int::Divide(a.y, d), Vector2Int::Divide(a.z, d)};
    }
    constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
    constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
    friend std::ostream& operator<<(std::ostream& out, Vector3Int v);
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(Engine::Vector3Int v) const noexcept {
        std::size_t seed = std::hash<int>{}(v.x);
        for (int component : {v.y, v.z}) seed = seed * 1000003u ^ std::hash<int>{}(component);
        return seed;
    }
};
