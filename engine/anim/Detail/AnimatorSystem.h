#pragma once

#include "engine/core/ComponentList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Engine::Animation {
class Animator;
}

namespace Engine::Animation::Detail {

// The per-world list of active and enabled animators, stepped once a frame in the Tweens phase
// after the tweens. An animator whose step throws is logged with itself as context; the others go on.
class AnimatorSystem : public WorldService<AnimatorSystem> {
public:
    explicit AnimatorSystem(World& world);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void StepAll();

    ComponentList<Animator> _animators;
    FrameHook _hook;
};

}  // namespace Engine::Animation::Detail
