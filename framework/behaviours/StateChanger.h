#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::CommonBehaviourModule::SceneObjects {

// Activates (when _state is true) or deactivates the objects it is given.
class StateChanger : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<StateChanger>& t) {
        t.Field("_state", &StateChanger::_state).Method("SetState", &StateChanger::SetState);
    }

    // Null is ignored.
    void SetState(Engine::GameObject* target) {
        if (target != nullptr) target->SetActive(_state);
    }

private:
    bool _state = false;
};

}  // namespace CoreFramework::CommonBehaviourModule::SceneObjects
