/*
 * Writes a list of configured values to the animator whenever the base class reports the chosen
 * state event. One template serves the three value types, and the aliases at the end give each a
 * name.
 */
#pragma once

#include <vector>

#include "engine/data/TypeBuilder.h"
#include "game/common/animators/AnimatorParameter.h"
#include "game/common/animators/Detail/SetParameter.h"
#include "game/common/animators/ParameterBaseSetter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// Sets fixed values of animator parameters, in array order (T is bool, int or float).
template <class T>
class ParametersSetter : public ParameterBaseSetter {
public:
    // The template keyword is needed because the type of t depends on T; without it the < would be
    // read as a comparison.
    static void Reflect(Engine::TypeBuilder<ParametersSetter>& t) {
        t.template Base<ParameterBaseSetter>().Field("_parameters", &ParametersSetter::_parameters);
    }

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&, int) override {
        // If a name is listed twice, the later entry overwrites the earlier one. An empty list
        // changes nothing.
        for (const Parameters::AnimatorParameter<T>& parameter : _parameters) {
            Detail::SetParameter(animator, parameter.Name(), parameter.Value());
        }
    }

private:
    std::vector<Parameters::AnimatorParameter<T>> _parameters;
};

using BoolParametersSetter = ParametersSetter<bool>;
using IntParametersSetter = ParametersSetter<int>;
using FloatParametersSetter = ParametersSetter<float>;

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
