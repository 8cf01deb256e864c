#pragma once

#include <string>

namespace Engine::Animation {

// A component that plays animations of its own by name (a SkeletonAnimation plays its skeleton's).
// An Animator on the same object tells it which one to play when one of its states names an
// animation (docs/animation-format.md, "animation" of a state).
class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;
    // Plays the animation of that name from its start; false, changing nothing, when there is none.
    virtual bool PlayAnimation(const std::string& name, bool loop) = 0;
};

}  // namespace Engine::Animation
