/*
 * Forwards the physics callback for an ending collision to an event, unfiltered, so that listeners
 * can be wired up in data by the field name _exited.
 */
#include "gameplay/physics/CollisionExitProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::PhysicsModule::Collisions {

void CollisionExitProxy::Reflect(Engine::TypeBuilder<CollisionExitProxy>& t) {
    t.Field("_exited", &CollisionExitProxy::_exited);
}

void CollisionExitProxy::OnCollisionExit2D(const Engine::Physics2D::Collision2D& collision) {
    _exited.Invoke(collision);
}

}  // namespace CoreFramework::PhysicsModule::Collisions
