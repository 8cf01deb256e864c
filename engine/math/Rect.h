#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// An axis-aligned 2D rectangle from a corner (x, y) (the minimum corner while width and height are
// positive) and a size. Setters of one edge keep the opposite edge where it is. == is exact.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = Rect{newX, newY, newWidth, newHeight};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr void SetXMin(float value) {
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    // Resizes about (x, y).
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width / 2.f;
        y = value.y - height / 2.f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // Moves the minimum corner, keeping the maximum corner.
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    // Moves the maximum corner, keeping the minimum corner.
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // Whether the point lies inside: the minimum edges count as inside, the maximum edges do not.
    // A rectangle with a negative width or height contains nothing.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Contains(Vector2) on x and y; z is ignored.
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
    // With allowInverse, a negative width or height counts too, (x, y) then being the inside edge.
    bool Contains(Vector3 point, bool allowInverse) const;
    // Whether the interiors overlap (touching edges do not). With allowInverse, rectangles with a
    // negative width or height are first turned into their positive equivalents.
    bool Overlaps(Rect other, bool allowInverse = false) const;

    // The point at normalized coordinates inside the rectangle ((0, 0) is the minimum corner),
    // clamped to the rectangle.
    static Vector2 NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates);
    // The normalized coordinates of a point, each clamped to [0, 1] (0 on an axis of zero size).
    static Vector2 PointToNormalized(Rect rectangle, Vector2 point);

    // "(x:0.00, y:0.00, width:1.00, height:1.00)".
    std::string ToString() const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& r);
};

inline constexpr Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

}  // namespace Engine
