#pragma once

#include "engine/data/TypeBuilder.h"
#include "game/common/animators/Detail/SetParameter.h"
#include "game/common/animators/ParameterBaseSetter.h"
#include "game/common/animators/RandomChanceParameter.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// Sets a parameter to a value picked by weight (RandomChanceParameter); with no values it leaves
// the parameter as it is (the pick logs). T is bool, int or float; the field is named after it
// (_randomChanceBoolParameter, _randomChanceIntParameter, _randomChanceFloatParameter).
template <class T>
class RandomChanceParameterSetter : public ParameterBaseSetter {
public:
    static void Reflect(Engine::TypeBuilder<RandomChanceParameterSetter>& t) {
        t.template Base<ParameterBaseSetter>().Field(FieldName(), &RandomChanceParameterSetter::_parameter);
    }

protected:
    void UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&, int) override {
        if (const std::optional<T> value = _parameter.GetRandomValueByChance()) Detail::SetParameter(animator, _parameter.Name(), *value);
    }

private:
    static const char* FieldName() {
        if constexpr (std::is_same_v<T, bool>) return "_randomChanceBoolParameter";
        else if constexpr (std::is_same_v<T, int>) return "_randomChanceIntParameter";
        else return "_randomChanceFloatParameter";
    }

    Data::RandomChanceParameter<T> _parameter;
};

using RandomChanceBoolParameterSetter = RandomChanceParameterSetter<bool>;
using RandomChanceIntParameterSetter = RandomChanceParameterSetter<int>;
using RandomChanceFloatParameterSetter = RandomChanceParameterSetter<float>;

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
