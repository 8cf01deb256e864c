/*
 * Turns a call carrying a game object into an event carrying that object's transform.
 */
#include "game/common/components/SceneObjectTransformTransmitter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

void SceneObjectTransformTransmitter::Reflect(Engine::TypeBuilder<SceneObjectTransformTransmitter>& t) {
    t.Field("_transmitted", &SceneObjectTransformTransmitter::_transmitted).Method("Transmit", &SceneObjectTransformTransmitter::Transmit);
}

void SceneObjectTransformTransmitter::Transmit(Engine::GameObject* value) {
    // A null object raises nothing, so listeners are never handed a null transform from here; the
    // pointer passed on refers to the object's own transform.
    if (value != nullptr) _transmitted.Invoke(&value->transform());
}

}  // namespace Curova::Common
