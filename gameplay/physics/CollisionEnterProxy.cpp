/*
 * Forwards the physics callback for a beginning collision to an event, unfiltered, so that
 * listeners can be wired up in data by the field name _entered.
 */
#include "gameplay/physics/CollisionEnterProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::PhysicsModule::Collisions {

void CollisionEnterProxy::Reflect(Engine::TypeBuilder<CollisionEnterProxy>& t) {
    t.Field("_entered", &CollisionEnterProxy::_entered);
}

void CollisionEnterProxy::OnCollisionEnter2D(const Engine::Physics2D::Collision2D& collision) {
    _entered.Invoke(collision);
}

}  // namespace CoreFramework::PhysicsModule::Collisions
