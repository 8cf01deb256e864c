#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Animation {
class Animator;
}

namespace Curova::AnimatorBehaviours {

// Plays a state by name on the third layer (index 2) of an animator, from where a state already
// current is, or from its start.
class AnimatorStateSetter : public Engine::Behaviour {
public:
    static constexpr int StateLayer = 2;

    static void Reflect(Engine::TypeBuilder<AnimatorStateSetter>& t);

    void SetState(const std::string& stateName);
    void SetPreparedState() { SetState(_stateName); }

private:
    Engine::Ref<Engine::Animation::Animator> _animator;
    std::string _stateName;
};

}  // namespace Curova::AnimatorBehaviours
