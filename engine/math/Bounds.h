#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

// An axis-aligned box: a center and the half size on each axis. == is approximate (Vector3's ==
// on center and extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // `size` is the full size (twice the extents).
    constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.f; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Moves one corner, keeping the other.
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 minValue, Vector3 maxValue) {
        extents = (maxValue - minValue) * 0.5f;
        center = minValue + extents;
    }

    // Whether the point lies inside or on the surface.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 low = min(), high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
               point.z >= low.z && point.z <= high.z;
    }
    // Grows the box just enough to hold the point / the other box.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(Bounds other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the full size by `amount` on every axis (the extents by half of it).
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    // Whether the boxes overlap or touch.
    constexpr bool Intersects(Bounds other) const {
        const Vector3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
               low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    // The point itself when inside, else the nearest point on the surface.
    constexpr Vector3 ClosestPoint(Vector3 point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    // The squared distance from the point to the box; 0 inside.
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)".
    std::string ToString() const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend std::ostream& operator<<(std::ostream& out, const Bounds& bounds);
};

}  // namespace Engine
