/*
 * Fires or clears a list of triggers when the base class reports the chosen state event.
 */
#include "game/common/animators/TriggerParametersSetter.h"

#include "engine/anim/Animator.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

void TriggerParametersSetter::Reflect(Engine::TypeBuilder<TriggerParametersSetter>& t) {
    t.Base<ParameterBaseSetter>().Field("_parameters", &TriggerParametersSetter::_parameters);
}

void TriggerParametersSetter::UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&, int) {
    for (const Parameters::AnimatorParameter<bool>& parameter : _parameters) {
        // A false value is an action too: it clears a trigger that is still pending, so it cannot
        // start a transition later. For a name listed twice, the last entry decides.
        if (parameter.Value()) {
            animator.SetTrigger(parameter.Name());
        } else {
            animator.ResetTrigger(parameter.Name());
        }
    }
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
