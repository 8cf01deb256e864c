#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Engine::Physics2D {

class Collider2D;
class Rigidbody2D;

// The result of a 2D ray or shape cast. Reads false when nothing was hit (or the collider has
// since been destroyed).
struct RaycastHit2D {
    Ref<Collider2D> collider;
    // Where the ray or the cast shape touches the collider's surface; the origin when the cast
    // starts inside the collider.
    Vector2 point;
    // Surface normal at `point`, facing the cast; minus the direction when the cast starts inside,
    // zero for a zero direction.
    Vector2 normal;
    // Where the centre of the cast shape is at the hit (the ray's point for rays).
    Vector2 centroid;
    // Along the cast in world units (0 for a start inside), and as a share of the cast's
    // distance (0 when the distance is unlimited).
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace Engine::Physics2D
