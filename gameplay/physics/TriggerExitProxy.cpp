/*
 * Turns the engine's trigger-exit callback into an event that scene text can wire to gates or
 * other listeners.
 */
#include "gameplay/physics/TriggerExitProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::PhysicsModule::Triggers {

void TriggerExitProxy::Reflect(Engine::TypeBuilder<TriggerExitProxy>& t) {
    t.Field("_exited", &TriggerExitProxy::_exited);
}

void TriggerExitProxy::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // The event carries a pointer; taken from a reference, it is not null on this path.
    _exited.Invoke(&other);
}

}  // namespace CoreFramework::PhysicsModule::Triggers
