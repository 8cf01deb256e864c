#pragma once

#include <span>

#include "engine/math/Vector2.h"

namespace Engine::Physics2D::Detail {

// Receives a collider's shapes in the collider's local space and places them on the physics body,
// applying the transform (scale included). Degenerate pieces are dropped.
class ShapeBuilder {
public:
    virtual ~ShapeBuilder() = default;
    // A closed outline in order (either winding); concave outlines are split into convex pieces.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
    // The radius scales by the larger of the two axis scales.
    virtual void AddCircle(Vector2 center, float radius) = 0;
    // A stadium of full `size` whose round ends lie along y (vertical) or x.
    virtual void AddCapsule(Vector2 center, Vector2 size, bool vertical) = 0;
    // A two-sided segment.
    virtual void AddEdge(Vector2 a, Vector2 b) = 0;
};

}  // namespace Engine::Physics2D::Detail
