/*
 * Resolves a hit's collider to its rigidbody or transform at each call, giving null when the
 * collider reference is empty.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* hit = collider.Get();
    return hit != nullptr ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* hit = collider.Get();
    return hit != nullptr ? &hit->transform() : nullptr;
}

}  // namespace Engine::Physics2D
