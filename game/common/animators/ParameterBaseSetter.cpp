/*
 * Forwards either the enter or the exit callback of a state to UpdateParameter, which the derived
 * setters implement.
 */
#include "game/common/animators/ParameterBaseSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

void ParameterBaseSetter::Reflect(Engine::TypeBuilder<ParameterBaseSetter>& t) {
    // Derived setters name this class as their base in Reflect, which gives them the "_stateEvent"
    // field too.
    t.Base<Engine::Animation::StateMachineBehaviour>().Field("_stateEvent", &ParameterBaseSetter::_stateEvent);
}

void ParameterBaseSetter::OnStateEnter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    // With OnExit chosen, entering does nothing and the parameter keeps its value until the state
    // is left.
    if (_stateEvent == AnimatorStateEvent::OnEnter) UpdateParameter(animator, stateInfo, layerIndex);
}

void ParameterBaseSetter::OnStateExit(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    if (_stateEvent == AnimatorStateEvent::OnExit) UpdateParameter(animator, stateInfo, layerIndex);
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
