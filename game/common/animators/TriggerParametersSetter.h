/*
 * Declares the setter for triggers, which is separate from the ParametersSetter template because a
 * trigger is set or reset instead of being given a value.
 */
#pragma once

#include <vector>

#include "game/common/animators/AnimatorParameter.h"
#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// Sets (value true) or resets (false) triggers, in array order.
class TriggerParametersSetter : public ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<TriggerParametersSetter>& t);

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                         int layerIndex) override;

private:
    // The bool in an entry selects the action, so an entry with false still has an effect.
    std::vector<Parameters::AnimatorParameter<bool>> _parameters;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
