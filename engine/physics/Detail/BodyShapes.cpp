/*
 * Turns collider outlines into Box2D shapes by mapping them through _toBody first and testing
 * sizes afterwards, so the limits apply to body-frame lengths. Polygons go whole to AddConvex when
 * they are convex and within the vertex limit, otherwise as triangles from Triangulate. Circles
 * and capsules share AddBodyCircle, and a capsule adds a box between its two end circles. Pieces
 * that fail a size test are dropped silently, so a collider can end up with no shapes.
 */
#include "engine/physics/Detail/BodyShapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Physics2D::Detail {
namespace {

// Box2D welds points closer than half its linear slop and needs a positive area.
constexpr float kMinDistance = b2_linearSlop;
constexpr float kMinArea = 1e-6f;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise, 0 for an empty
// one. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1.
float SignedArea(std::span<const Vector2> points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = points[i], q = points[(i + 1) % points.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice * 0.5f;
}

// Expects counter-clockwise points, where a negative cross product marks a reflex corner.
// Collinear corners give 0 and pass.
bool IsConvex(std::span<const Vector2> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t n = points.size();
        if (Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

}  // namespace

void Triangulate(std::span<const Vector2> outline, std::vector<std::array<Vector2, 3>>& out) {
    std::vector<Vector2> ring;
    for (Vector2 p : outline) {
        if (ring.empty() || (p - ring.back()).sqrMagnitude() > kMinDistance * kMinDistance) ring.push_back(p);
    }
    // An outline that repeats its first point at the end would otherwise keep a zero-length
    // closing edge.
    if (ring.size() > 1 && (ring.front() - ring.back()).sqrMagnitude() <= kMinDistance * kMinDistance)
        ring.pop_back();
    // The ear tests below read a positive turn as convex, which holds only for counter-clockwise
    // rings.
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    // Each pass removes one vertex and restarts the scan from index 0, so the loop ends after at
    // most size - 3 passes.
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size() && !clipped; ++i) {
            const std::size_t n = ring.size();
            // Adding n before subtracting 1 keeps the unsigned index from wrapping when i is 0.
            const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            const float turn = Cross(a, b, c);
            if (std::abs(turn) <= kMinArea) {  // collinear or repeated: drop the middle point
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                empty = !InsideTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Triangles already appended to `out` stay there.
        if (!clipped) return;
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > kMinArea)
        out.push_back({ring[0], ring[1], ring[2]});
}

void BodyShapes::AddPolygon(std::span<const Vector2> points) {
    std::vector<Vector2> placed;
    placed.reserve(points.size());
    for (Vector2 p : points) placed.push_back(_toBody.Apply(p));
    if (placed.size() < 3) return;
    // A mirroring _toBody flips the winding, so it is tested after the points are placed.
    if (SignedArea(placed) < 0) std::reverse(placed.begin(), placed.end());
    if (placed.size() <= b2_maxPolygonVertices && IsConvex(placed)) {
        std::vector<b2Vec2> vertices;
        for (Vector2 p : placed) vertices.push_back(ToB2(p));
        AddConvex(vertices);
        return;
    }
    std::vector<std::array<Vector2, 3>> triangles;
    Triangulate(placed, triangles);
    for (const auto& triangle : triangles) {
        const b2Vec2 vertices[] = {ToB2(triangle[0]), ToB2(triangle[1]), ToB2(triangle[2])};
        AddConvex(vertices);
    }
}

void BodyShapes::AddConvex(std::span<const b2Vec2> points) {
    // Every pair far enough apart and a real area, or Box2D's hull would fail.
    for (std::size_t i = 0; i < points.size(); ++i) {
        // One pair that is too close discards the whole piece, not just the extra point.
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (b2DistanceSquared(points[i], points[j]) <= kMinDistance * kMinDistance) return;
        }
    }
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += b2Cross(points[i], points[(i + 1) % points.size()]);
    if (std::abs(twice) * 0.5f <= kMinArea) return;
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int32>(points.size()));
    _polygons.push_back(shape);
}

void BodyShapes::AddBodyCircle(b2Vec2 center, float radius) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!(radius > kMinDistance)) return;
    b2CircleShape shape;
    shape.m_p = center;
    shape.m_radius = radius;
    _circles.push_back(shape);
}

void BodyShapes::AddCircle(Vector2 center, float radius) {
    const Vector2 scales = _toBody.axisScales();
    AddBodyCircle(ToB2(_toBody.Apply(center)), std::abs(radius) * std::max(scales.x, scales.y));
}

// A vertical capsule of size (1, 3) at unit scale gets radius 0.5 and half 1: circles 1 above and
// below the center, joined by a box 1 wide and 2 high, 3 in total length.
void BodyShapes::AddCapsule(Vector2 center, Vector2 size, bool vertical) {
    const Vector2 scales = _toBody.axisScales();
    const float across = std::abs(vertical ? size.x * scales.x : size.y * scales.y);
    const float along = std::abs(vertical ? size.y * scales.y : size.x * scales.x);
    const Vector2 axis = _toBody.ApplyVector(vertical ? Vector2::up : Vector2::right).normalized();
    if (axis == Vector2::zero) return;
    const float radius = across * 0.5f;
    // Clamped at 0 when the capsule is wider than it is long; the next test then makes it a single
    // circle.
    const float half = std::max(0.f, along * 0.5f - radius);
    const b2Vec2 c = ToB2(_toBody.Apply(center));
    if (half <= kMinDistance) {
        AddBodyCircle(c, radius);
        return;
    }
    const b2Vec2 step(axis.x * half, axis.y * half);
    AddBodyCircle(c + step, radius);
    AddBodyCircle(c - step, radius);
    // AddBodyCircle has refused both end circles at this radius, so the capsule adds nothing at
    // all.
    if (radius <= kMinDistance) return;
    b2PolygonShape box;
    const float angle = std::atan2(axis.y, axis.x);
    if (vertical) {
        // The box's long side is its local y here, while the angle is measured from x. An upright
        // axis gives 90 degrees, less 90 is no rotation.
        box.SetAsBox(radius, half, c, angle - b2_pi * 0.5f);
    } else {
        box.SetAsBox(half, radius, c, angle);
    }
    _polygons.push_back(box);
}

void BodyShapes::AddEdge(Vector2 a, Vector2 b) {
    const b2Vec2 start = ToB2(_toBody.Apply(a)), end = ToB2(_toBody.Apply(b));
    if (b2DistanceSquared(start, end) <= kMinDistance * kMinDistance) return;
    b2EdgeShape shape;
    shape.SetTwoSided(start, end);
    _edges.push_back(shape);
}

}  // namespace Engine::Physics2D::Detail
