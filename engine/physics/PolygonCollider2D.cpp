/*
 * Keeps a polygon's outline as a reflected field and turns it into shapes on request.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>().Field("_points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(Detail::ShapeBuilder& builder) const {
    // Works on a copy, since the offset must not build up in the stored points each time shapes
    // are built.
    std::vector<Vector2> moved(_points);
    for (Vector2& point : moved) point += offset();
    builder.AddPolygon(moved);
}

}  // namespace Engine::Physics2D
