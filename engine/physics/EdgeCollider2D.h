#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

// An open line through local points (moved by the offset). It has no inside: point queries never
// find it, but rays, casts, circles and other shapes touch it.
class EdgeCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<EdgeCollider2D>& t);

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(Detail::ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine::Physics2D
