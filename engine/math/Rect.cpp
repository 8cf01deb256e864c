/*
 * Implements the rectangle operations that deal with negative sizes, normalized coordinates and
 * text. Negative sizes are handled in two ways: containment tests each axis with its sign, while
 * overlap first rewrites both rectangles with positive sizes.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// The same area with (x, y) at the minimum corner: {5, 5, -4, -3} becomes {1, 2, 4, 3}. The corner
// must move before the size is negated, or it would shift the wrong way.
Rect WithPositiveSize(Rect r) {
    if (r.width < 0.f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// Whether value lies on the inside of the span from `start` by `length` (either sign); the start
// edge is inside, the far edge is not.
bool WithinSpan(float value, float start, float length) {
    if (length >= 0.f) return value >= start && value < start + length;
    return value <= start && value > start + length;
}

}  // namespace

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // Not done through WithPositiveSize, which would swap the open and closed edges: x = 5 with
    // width -4 covers (1, 5] here, but [1, 5) after the rewrite.
    return WithinSpan(point.x, x, width) && WithinSpan(point.y, y, height);
}

bool Rect::Overlaps(Rect other, bool allowInverse) const {
    Rect self = *this;
    if (allowInverse) {
        self = WithPositiveSize(self);
        other = WithPositiveSize(other);
    }
    // Strict comparisons on both axes keep rectangles that only share an edge apart.
    return other.xMax() > self.xMin() && other.xMin() < self.xMax() && other.yMax() > self.yMin() &&
           other.yMin() < self.yMax();
}

Vector2 Rect::NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates) {
    return {Mathf::Lerp(rectangle.xMin(), rectangle.xMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.yMin(), rectangle.yMax(), normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(Rect rectangle, Vector2 point) {
    return {Mathf::InverseLerp(rectangle.xMin(), rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.yMin(), rectangle.yMax(), point.y)};
}

std::string Rect::ToString() const {
    std::string text{"(x:"};
    text += Detail::FormatFixed(x, 2);
    text += ", y:";
    text += Detail::FormatFixed(y, 2);
    text += ", width:";
    text += Detail::FormatFixed(width, 2);
    text += ", height:";
    text += Detail::FormatFixed(height, 2);
    text += ')';
    return text;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    out << "(x:";
    Detail::WriteShortest(out, r.x);
    out << ", y:";
    Detail::WriteShortest(out, r.y);
    out << ", width:";
    Detail::WriteShortest(out, r.width);
    out << ", height:";
    Detail::WriteShortest(out, r.height);
    return out << ')';
}

}  // namespace Engine
