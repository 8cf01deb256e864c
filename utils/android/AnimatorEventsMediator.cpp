/*
 * Forwards calls from animation events to one animator, and ignores them when no animator is set.
 * The integer and float parameters are addressed by hashes prepared in Awake, the bool and trigger
 * ones by the name that arrives with the event.
 */
#include "utils/android/AnimatorEventsMediator.h"

#include "engine/anim/Animator.h"
#include "engine/data/TypeBuilder.h"

namespace Utils {

void AnimatorEventsMediator::Reflect(Engine::TypeBuilder<AnimatorEventsMediator>& t) {
    t.Field("_integerParameterName", &AnimatorEventsMediator::_integerParameterName)
        .Field("_floatParameterName", &AnimatorEventsMediator::_floatParameterName)
        .Field("_animator", &AnimatorEventsMediator::_animator)
        .Method("SetBool", &AnimatorEventsMediator::SetBool)
        .Method("SetInteger", &AnimatorEventsMediator::SetInteger)
        .Method("SetFloat", &AnimatorEventsMediator::SetFloat)
        .Method("SetTrigger", &AnimatorEventsMediator::SetTrigger);
}

// Hashes the names once, so a name changed later has no effect. Until this has run both ids are 0,
// so SetInteger and SetFloat must not be called earlier.
void AnimatorEventsMediator::Awake() {
    _integerParameterID = Engine::Animation::Animator::StringToHash(_integerParameterName);
    _floatParameterID = Engine::Animation::Animator::StringToHash(_floatParameterName);
}

void AnimatorEventsMediator::SetBool(std::string var) {
    if (_animator) _animator->SetBool(var, true);
}

void AnimatorEventsMediator::SetInteger(int value) {
    if (_animator) _animator->SetInteger(_integerParameterID, value);
}

void AnimatorEventsMediator::SetFloat(int value) {
    if (_animator) _animator->SetFloat(_floatParameterID, static_cast<float>(value));
}

void AnimatorEventsMediator::SetTrigger(std::string parameter) {
    if (_animator) _animator->SetTrigger(parameter);
}

}  // namespace Utils
