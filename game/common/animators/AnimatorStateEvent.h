#pragma once

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

// When a state behaviour acts: as its state is entered, or as it is left.
enum class AnimatorStateEvent { OnEnter = 0, OnExit = 1 };

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
