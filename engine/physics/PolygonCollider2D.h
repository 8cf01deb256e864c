#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

// A closed outline of local points (moved by the offset), convex or not, in either winding. An
// outline that crosses itself is not supported: its pieces are undefined.
class PolygonCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(Detail::ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine::Physics2D
