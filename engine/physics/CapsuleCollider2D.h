#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A stadium filling `size` (local units) around the offset: a rectangle with half-circle ends
// along `direction`. When the size is shorter along the direction than across it, it is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<CapsuleCollider2D>& t);

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildShapes(Detail::ShapeBuilder& builder) const override;

private:
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace Engine::Physics2D
