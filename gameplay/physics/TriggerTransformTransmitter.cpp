/*
 * Turns an event that carries a collider into one that carries a transform, so that listeners
 * taking a transform can be wired behind a trigger gate.
 */
#include "gameplay/physics/TriggerTransformTransmitter.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::PhysicsModule::Triggers {

void TriggerTransformTransmitter::Reflect(Engine::TypeBuilder<TriggerTransformTransmitter>& t) {
    t.Field("_transmittedTransform", &TriggerTransformTransmitter::_transmittedTransform)
        .Method("Transmit", &TriggerTransformTransmitter::Transmit);
}

void TriggerTransformTransmitter::Transmit(Engine::Physics2D::Collider2D* otherCollider) {
    // The check guards the dereference: the collider comes in through wired events or direct
    // calls, and nothing here ensures that there is one.
    if (otherCollider != nullptr) _transmittedTransform.Invoke(&otherCollider->transform());
}

}  // namespace CoreFramework::PhysicsModule::Triggers
