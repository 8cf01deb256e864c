#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::Physics2D {

class Collider2D;
class Rigidbody2D;

// One point where two colliders touch, as seen by the receiver of the collision.
struct ContactPoint2D {
    Vector2 point;
    // Unit normal pointing from the other collider towards the receiver's.
    Vector2 normal;
    // Negative when the shapes overlap.
    float separation = 0;
};

// A collision between two non-trigger colliders, as seen from the object that receives it:
// `collider` is the other one, `otherCollider` the receiver's own. A copyable value; its handles
// read empty once their objects are destroyed.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;       // of `collider`; empty when it is static
    Ref<Rigidbody2D> otherRigidbody;  // of `otherCollider`
    // Velocity of `collider`'s body minus that of the receiver's, world units per second.
    Vector2 relativeVelocity;
    // The touching points of this step; empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The other collider's object and transform; null once it is destroyed.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace Engine::Physics2D
