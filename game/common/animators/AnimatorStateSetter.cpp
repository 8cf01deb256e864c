/*
 * Plays a named state on layer index 2 of the referenced animator, the name coming from the caller
 * or, through SetPreparedState, from the _stateName field.
 */
#include "game/common/animators/AnimatorStateSetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours {

void AnimatorStateSetter::Reflect(Engine::TypeBuilder<AnimatorStateSetter>& t) {
    t.Field("_animator", &AnimatorStateSetter::_animator)
        .Field("_stateName", &AnimatorStateSetter::_stateName)
        .Method("SetState", &AnimatorStateSetter::SetState)
        .Method("SetPreparedState", &AnimatorStateSetter::SetPreparedState);
}

// Without an animator nothing is played, and the error carries the state's name to show which
// request was lost.
void AnimatorStateSetter::SetState(const std::string& stateName) {
    if (Engine::Animation::Animator* animator = _animator.Get()) {
        animator->Play(stateName, StateLayer);
    } else {
        Engine::Log::Error("[AnimatorStateSetter] No animator to play \"" + stateName + "\" on.", this);
    }
}

}  // namespace Curova::AnimatorBehaviours
