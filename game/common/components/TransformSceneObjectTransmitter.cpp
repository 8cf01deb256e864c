/*
 * Turns an object handed to Transmit into an event carrying its position; Reflect registers the
 * event field and the method by name.
 */
#include "game/common/components/TransformSceneObjectTransmitter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

void TransformSceneObjectTransmitter::Reflect(Engine::TypeBuilder<TransformSceneObjectTransmitter>& t) {
    t.Field("_transmitted", &TransformSceneObjectTransmitter::_transmitted).Method("Transmit", &TransformSceneObjectTransmitter::Transmit);
}

void TransformSceneObjectTransmitter::Transmit(Engine::GameObject* value) {
    // A null object raises nothing. Building a Vector2 from the world position drops z, so
    // listeners get no depth.
    if (value != nullptr) _transmitted.Invoke(Engine::Vector2(value->transform().position()));
}

}  // namespace Curova::Common
