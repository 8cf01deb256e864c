/*
 * Reaches the other object through its collider's handle on each call, so no separate object
 * pointer has to be kept valid.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace Engine::Physics2D {

GameObject* Collision2D::gameObject() const {
    Collider2D* other = collider.Get();
    return other != nullptr ? &other->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* other = collider.Get();
    return other != nullptr ? &other->transform() : nullptr;
}

}  // namespace Engine::Physics2D
