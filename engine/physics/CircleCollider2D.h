#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

// A circle of `radius` local units around the offset; under non-uniform scale the larger axis
// scale applies.
class CircleCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

    float radius() const { return _radius; }
    void SetRadius(float radius);

    void BuildShapes(Detail::ShapeBuilder& builder) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine::Physics2D
