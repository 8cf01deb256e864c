/*
 * Turns a collider handed to Transmit into an event carrying the object it sits on; Reflect
 * registers the event field and the method by name.
 */
#include "game/common/components/TriggerSceneObjectTransmitter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

void TriggerSceneObjectTransmitter::Reflect(Engine::TypeBuilder<TriggerSceneObjectTransmitter>& t) {
    t.Field("_transmitted", &TriggerSceneObjectTransmitter::_transmitted).Method("Transmit", &TriggerSceneObjectTransmitter::Transmit);
}

void TriggerSceneObjectTransmitter::Transmit(Engine::Physics2D::Collider2D* value) {
    // A null collider raises nothing, so listeners never receive an object from here without a
    // collider behind it.
    if (value != nullptr) _transmitted.Invoke(&value->gameObject());
}

}  // namespace Curova::Common
