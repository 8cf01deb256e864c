#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "game/common/animators/AnimatorStateEvent.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// A state behaviour that acts once as its state is entered (_stateEvent OnEnter) or once as it is
// left (OnExit), never both.
class ParameterBaseSetter : public Engine::Animation::StateMachineBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParameterBaseSetter>& t);

    void OnStateEnter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

protected:
    virtual void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                                 int layerIndex) = 0;

private:
    AnimatorStateEvent _stateEvent = AnimatorStateEvent::OnEnter;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
