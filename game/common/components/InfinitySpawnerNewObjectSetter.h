#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// Holds the object a spawner made last: Dispatch raises _dispatched with it, and
// ResetTransformLocalPositionSpawnableObject puts it at its parent's origin.
class InfinitySpawnerNewObjectSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<InfinitySpawnerNewObjectSetter>& t);

    void SetNewObject(Engine::GameObject* object) { _newObject = object; }
    void Dispatch();
    void ResetTransformLocalPositionSpawnableObject();

private:
    Engine::Event<Engine::GameObject*> _dispatched;
    Engine::Ref<Engine::GameObject> _newObject;
};

}  // namespace Curova::Common
