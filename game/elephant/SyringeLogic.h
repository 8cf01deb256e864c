#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Elephant {

// The syringe's inject and out animations. PlayOutAnimation reports the end of the out animation
// (_outAnimationEnded) after the out clip's length; destroying the syringe first cancels the
// report. Each syringe sets its own trigger names, hashed when it wakes.
class SyringeLogic : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SyringeLogic>& t);

    void Awake() override;

    void PlayInjectAnimation();
    void PlayOutAnimation();

private:
    Engine::Async::Task<> ReportOutAnimationEndAsync(float seconds);

    Engine::Event<> _outAnimationEnded;
    Engine::Ref<Engine::Animation::Animator> _syringeAnimator;
    Engine::Ref<Engine::Animation::AnimationClip> _outAnimationClip;
    std::string _injectAnimationTrigger = "Inject";
    std::string _outAnimationTrigger = "Out";
    int _injectAnimationHash = 0;
    int _outAnimationHash = 0;
};

}  // namespace Curova::Elephant
