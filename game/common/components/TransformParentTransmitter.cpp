/*
 * Turns a transform handed to Transmit into an event carrying its parent's object; Reflect
 * registers the event field and the method by name.
 */
#include "game/common/components/TransformParentTransmitter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

void TransformParentTransmitter::Reflect(Engine::TypeBuilder<TransformParentTransmitter>& t) {
    t.Field("_transmitted", &TransformParentTransmitter::_transmitted).Method("Transmit", &TransformParentTransmitter::Transmit);
}

void TransformParentTransmitter::Transmit(Engine::Transform* value) {
    // A null value and a root transform both end as a null parent, so the one test below covers
    // both.
    Engine::Transform* parent = value != nullptr ? value->parent() : nullptr;
    if (parent != nullptr) _transmitted.Invoke(&parent->gameObject());
}

}  // namespace Curova::Common
