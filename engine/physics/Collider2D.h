#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Physics2D {

class Rigidbody2D;

namespace Detail {
class ShapeBuilder;
}

// Base of the 2D colliders. The shape is described in the object's local space (offset and size
// in local units) and follows the transform, scale included, at every fixed step and before every
// query. The object's layer decides which queries see it and, through the layer collision matrix
// (IgnoreLayerCollision), what it touches. A trigger makes no collision response; it reports
// overlaps through ITriggerHandler2D instead. A shape that scale makes degenerate (a zero axis)
// takes part in nothing until it regains an area.
class Collider2D : public Behaviour {
public:
    static void Reflect(TypeBuilder<Collider2D>& t);

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Local displacement of the shape from the object's origin.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // The active and enabled Rigidbody2D on this object or its nearest ancestor, or null: a
    // collider without one is static. Valid for the current call.
    Rigidbody2D* attachedRigidbody() const;
    // The world-space box around the shape as of the last synchronisation (z is 0); empty while
    // the collider takes part in nothing.
    Bounds bounds() const;
    // Whether the world point lies inside the shape (edges contain no point).
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    // Describes the shape in local space; called when the physics world rebuilds it.
    virtual void BuildShapes(Detail::ShapeBuilder& builder) const = 0;
    // Bumped by every change of the shape's description.
    std::uint32_t shapeRevision() const { return _shapeRevision; }

protected:
    // Call after every change of what BuildShapes describes.
    void ShapeChanged();

private:
    bool _isTrigger = false;
    Vector2 _offset;
    std::uint32_t _shapeRevision = 0;
};

}  // namespace Engine::Physics2D
