#pragma once

#include "game/common/animators/AnimatorParameter.h"
#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// Sets an integer parameter to a uniform draw from 0 to N - 1 (N is the parameter's value), drawn
// again while it equals the previous one when _requiresUnique is set. With N below 2 there is one
// value only: it sets 0 without drawing.
class RandomIntParameterSetter : public ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<RandomIntParameterSetter>& t);

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                         int layerIndex) override;

private:
    bool _requiresUnique = true;
    Parameters::AnimatorParameter<int> _parameter;
    int _randomIndex = -1;
    int _previousRandomIndex = -1;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
