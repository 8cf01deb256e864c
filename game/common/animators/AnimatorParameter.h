#pragma once

#include <string>

#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::Parameters {

// An animator parameter's name and a value for it (T is bool, int or float).
template <class T>
class AnimatorParameter {
public:
    static void Reflect(Engine::TypeBuilder<AnimatorParameter>& t) {
        t.Field("_name", &AnimatorParameter::_name).Field("_value", &AnimatorParameter::_value);
    }

    const std::string& Name() const { return _name; }
    T Value() const { return _value; }

private:
    std::string _name;
    T _value{};
};

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::Parameters
