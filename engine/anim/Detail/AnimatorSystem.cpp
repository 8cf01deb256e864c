#include "engine/anim/Detail/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::Animation::Detail {

// After the tweens of the same phase, so tweened values and animated ones compose in a fixed order.
constexpr int kAfterTweens = 1000;

AnimatorSystem::AnimatorSystem(World& world)
    : _world(world), _hook(world.loop().AddHook(FramePhase::Tweens, [this] { StepAll(); }, kAfterTweens)) {}

AnimatorSystem::~AnimatorSystem() { _world.loop().RemoveHook(_hook); }

AnimatorSystem& AnimatorSystem::Current() { return World::Current().Service<AnimatorSystem>(); }

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), Ref<Animator>(animator)) == _animators.end()) {
        _animators.emplace_back(animator);
    }
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimatorSystem::StepAll() {
    _snapshot.assign(_animators.begin(), _animators.end());
    const float deltaTime = Time::deltaTime();
    for (const Ref<Animator>& ref : _snapshot) {
        Animator* animator = ref.Get();
        if (animator == nullptr || !animator->isActiveAndEnabled() || animator->IsDestroyRequested()) continue;
        try {
            animator->Step(deltaTime);
        } catch (...) {
            Log::Exception(std::current_exception(), animator);
        }
    }
    _snapshot.clear();
}

}  // namespace Engine::Animation::Detail
