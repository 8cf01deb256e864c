/*
 * Stores an open line of points and hands it to the shape builder segment by segment.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D {

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
    t.Base<Collider2D>().Field("_points", &EdgeCollider2D::_points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(Detail::ShapeBuilder& builder) const {
    // Starting at 1 pairs each point with its predecessor: three points give two edges, one or
    // none give nothing.
    for (std::size_t i = 1; i < _points.size(); ++i)
        builder.AddEdge(_points[i - 1] + offset(), _points[i] + offset());
}

}  // namespace Engine::Physics2D
