/*
 * Passes the beginning of a collision on to _entered if the filters permit it. Enter is reflected,
 * so an event carrying a collision can call it by name.
 */
#include "gameplay/physics/CollisionEnter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/physics/FiltersPermit.h"

namespace CoreFramework::PhysicsModule::Collisions {

void CollisionEnter::Reflect(Engine::TypeBuilder<CollisionEnter>& t) {
    t.Field("_filters", &CollisionEnter::_filters)
        .Field("_entered", &CollisionEnter::_entered)
        .Method("Enter", &CollisionEnter::Enter);
}

void CollisionEnter::Enter(const Engine::Physics2D::Collision2D& collision) {
    // A refused collision is dropped without an event.
    if (FiltersPermit("CollisionEnter", *this, _filters)) _entered.Invoke(collision);
}

}  // namespace CoreFramework::PhysicsModule::Collisions
