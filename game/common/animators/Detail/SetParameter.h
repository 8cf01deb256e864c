/*
 * Gives template code one name for writing a bool, int or float parameter, with the overload
 * chosen at compile time from the value's type.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"

namespace Curova::AnimatorBehaviours::Detail {

// Sets the animator's parameter of the value's type.
inline void SetParameter(Engine::Animation::Animator& animator, const std::string& name, bool value) { animator.SetBool(name, value); }
inline void SetParameter(Engine::Animation::Animator& animator, const std::string& name, int value) { animator.SetInteger(name, value); }
// A double fits no overload better than another: 0.5f picks this one, while 0.5 does not compile.
inline void SetParameter(Engine::Animation::Animator& animator, const std::string& name, float value) { animator.SetFloat(name, value); }

}  // namespace Curova::AnimatorBehaviours::Detail
