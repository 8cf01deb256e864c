/*
 * Turns the engine's trigger-enter callback into an event that scene text can wire to gates or
 * other listeners.
 */
#include "gameplay/physics/TriggerEnterProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::PhysicsModule::Triggers {

void TriggerEnterProxy::Reflect(Engine::TypeBuilder<TriggerEnterProxy>& t) {
    t.Field("_entered", &TriggerEnterProxy::_entered);
}

void TriggerEnterProxy::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    // The event carries a pointer; taken from a reference, it is not null on this path.
    _entered.Invoke(&other);
}

}  // namespace CoreFramework::PhysicsModule::Triggers
