#pragma once

#include "game/common/animators/AnimatorParameter.h"
#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// Sets an integer parameter to a uniform draw from 0 to N - 1 (N is the parameter's value) that
// shows at most M = _maxRepeatCount times in a row (with M of 1 or less, never twice). With N
// below 2 there is one value only: it sets 0 without drawing.
class NonRepeatableIntParameterSetter : public ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<NonRepeatableIntParameterSetter>& t);

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& stateInfo,
                         int layerIndex) override;

private:
    int _maxRepeatCount = 1;
    Parameters::AnimatorParameter<int> _parameter;
    int _previousRandomIndex = -1;
    int _currentRepeatCount = 0;
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
