/*
 * Describes a circle to the physics scene by its offset and radius in local units, and reports
 * radius changes so that the shape is rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>().Field("_radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(Detail::ShapeBuilder& builder) const {
    builder.AddCircle(offset(), _radius);
}

}  // namespace Engine::Physics2D
