/*
 * Remembers one object and acts on it later, on request. SetNewObject must come before the other
 * two calls, which do nothing while no object is held.
 */
#include "game/common/components/InfinitySpawnerNewObjectSetter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Common {

void InfinitySpawnerNewObjectSetter::Reflect(Engine::TypeBuilder<InfinitySpawnerNewObjectSetter>& t) {
    // Only the event is a reflected field; the held object is set at run time through
    // SetNewObject.
    t.Field("_dispatched", &InfinitySpawnerNewObjectSetter::_dispatched)
        .Method("SetNewObject", &InfinitySpawnerNewObjectSetter::SetNewObject)
        .Method("Dispatch", &InfinitySpawnerNewObjectSetter::Dispatch)
        .Method("ResetTransformLocalPositionSpawnableObject",
                &InfinitySpawnerNewObjectSetter::ResetTransformLocalPositionSpawnableObject);
}

void InfinitySpawnerNewObjectSetter::Dispatch() {
    // The reference isn't cleared afterwards, so a second Dispatch raises the event again with the
    // same object.
    if (Engine::GameObject* object = _newObject.Get()) _dispatched.Invoke(object);
}

void InfinitySpawnerNewObjectSetter::ResetTransformLocalPositionSpawnableObject() {
    if (Engine::GameObject* object = _newObject.Get()) object->transform().SetLocalPosition(Engine::Vector3::zero);
}

}  // namespace Curova::Common
