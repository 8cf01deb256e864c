#include "engine/anim/Detail/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::Animation::Detail {

// After the tweens of the same phase, so tweened values and animated ones compose in a fixed order.
constexpr int kAfterTweens = 1000;

AnimatorSystem::AnimatorSystem(World& world) : _hook(world.loop().Hook(FramePhase::Tweens, [this] { StepAll(); }, kAfterTweens)) {}

void AnimatorSystem::Add(Animator& animator) { _animators.Add(animator, animator._systemSlot); }

void AnimatorSystem::Remove(Animator& animator) { _animators.Remove(animator._systemSlot); }

void AnimatorSystem::StepAll() {
    const float deltaTime = Time::deltaTime();
    _animators.ForEach([deltaTime](Animator& animator) {
        if (animator.isActiveAndEnabled() && !animator.IsDestroyRequested()) animator.Step(deltaTime);
    });
}

}  // namespace Engine::Animation::Detail
