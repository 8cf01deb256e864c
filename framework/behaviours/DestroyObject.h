#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::SceneObjects {

class DestroyObject : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DestroyObject>& t) {
        t.Method("DestroyTarget", &DestroyObject::DestroyTarget);
    }

    // Destroys the object at the end of the frame; null is ignored.
    void DestroyTarget(Engine::GameObject* target) { Engine::World::Current().Destroy(target); }
};

}  // namespace CoreFramework::CommonBehaviourModule::SceneObjects
