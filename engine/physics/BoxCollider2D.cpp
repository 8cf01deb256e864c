/*
 * Describes a rectangle to the physics scene as a polygon with four corners in local space, and
 * reports size changes so that it is rebuilt.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>().Field("_size", &BoxCollider2D::_size);
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(Detail::ShapeBuilder& builder) const {
    const Vector2 half = _size * 0.5f;
    const Vector2 c = offset();
    // Counter-clockwise from the lower left: size (2, 1) at offset (3, 0) gives (2, -0.5), (4,
    // -0.5), (4, 0.5), (2, 0.5).
    const Vector2 corners[] = {{c.x - half.x, c.y - half.y},
                               {c.x + half.x, c.y - half.y},
                               {c.x + half.x, c.y + half.y},
                               {c.x - half.x, c.y + half.y}};
    builder.AddPolygon(corners);
}

}  // namespace Engine::Physics2D
