/*
 * Describes a capsule to the physics scene from its offset, full size and direction, and reports
 * changes of size or direction so that it is rebuilt.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Detail/ShapeBuilder.h"

namespace Engine::Physics2D {

void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& t) {
    t.Base<Collider2D>()
        .Field("_size", &CapsuleCollider2D::_size)
        .Field("_direction", &CapsuleCollider2D::_direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(Detail::ShapeBuilder& builder) const {
    // The size goes in whole, not halved, and the flag is false for a horizontal capsule.
    builder.AddCapsule(offset(), _size, _direction == CapsuleDirection2D::Vertical);
}

}  // namespace Engine::Physics2D
