#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

// An axis-aligned rectangle of `size` local units centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);

    void BuildShapes(Detail::ShapeBuilder& builder) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace Engine::Physics2D
