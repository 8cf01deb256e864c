/*
 * Passes the end of a collision on to _exited if the filters permit it. Exit is reflected, so an
 * event carrying a collision can call it by name.
 */
#include "gameplay/physics/CollisionExit.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/physics/FiltersPermit.h"

namespace CoreFramework::PhysicsModule::Collisions {

void CollisionExit::Reflect(Engine::TypeBuilder<CollisionExit>& t) {
    t.Field("_filters", &CollisionExit::_filters)
        .Field("_exited", &CollisionExit::_exited)
        .Method("Exit", &CollisionExit::Exit);
}

void CollisionExit::Exit(const Engine::Physics2D::Collision2D& collision) {
    // The filters are asked anew here, independently of any answer given when the collision began.
    if (FiltersPermit("CollisionExit", *this, _filters)) _exited.Invoke(collision);
}

}  // namespace CoreFramework::PhysicsModule::Collisions
