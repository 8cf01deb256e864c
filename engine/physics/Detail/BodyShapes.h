#pragma once

#include <box2d/box2d.h>

#include <array>
#include <span>
#include <vector>

#include "engine/physics/Detail/Affine2.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D::Detail {

// Collects one collider's shapes as Box2D shapes in its body's frame. Pieces that Box2D cannot
// take (too small, no area, more than the vertex limit) are split or dropped here, so that
// fixture creation never meets a degenerate shape.
class BodyShapes final : public ShapeBuilder {
public:
    explicit BodyShapes(const Affine2& toBody) : _toBody(toBody) {}

    void AddPolygon(std::span<const Vector2> points) override;
    void AddCircle(Vector2 center, float radius) override;
    void AddCapsule(Vector2 center, Vector2 size, bool vertical) override;
    void AddEdge(Vector2 a, Vector2 b) override;

    // visit(const b2Shape&) for every collected shape.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const auto& shape : _polygons) visit(shape);
        for (const auto& shape : _circles) visit(shape);
        for (const auto& shape : _edges) visit(shape);
    }
    bool empty() const { return _polygons.empty() && _circles.empty() && _edges.empty(); }

private:
    // Body-frame points of a convex outline.
    void AddConvex(std::span<const b2Vec2> points);
    void AddBodyCircle(b2Vec2 center, float radius);

    Affine2 _toBody;
    std::vector<b2PolygonShape> _polygons;
    std::vector<b2CircleShape> _circles;
    std::vector<b2EdgeShape> _edges;
};

// Splits a simple outline (either winding, no self-crossing) into counter-clockwise triangles by
// ear clipping, appending them to `out`. Collinear and repeated points are skipped; an outline
// that has no ear left (it crosses itself) stops the split there.
void Triangulate(std::span<const Vector2> outline, std::vector<std::array<Vector2, 3>>& out);

}  // namespace Engine::Physics2D::Detail
