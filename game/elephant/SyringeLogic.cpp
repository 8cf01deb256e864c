/*
 * Plays a syringe's two animations by setting animator triggers and reports the end of the out
 * animation through an event. The report is timed from the clip's length, not read from the
 * animator, so it comes even if no animator is set.
 */
#include "game/elephant/SyringeLogic.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Elephant {

void SyringeLogic::Reflect(Engine::TypeBuilder<SyringeLogic>& t) {
    t.Field("_outAnimationEnded", &SyringeLogic::_outAnimationEnded)
        .Field("_syringeAnimator", &SyringeLogic::_syringeAnimator)
        .Field("_outAnimationClip", &SyringeLogic::_outAnimationClip)
        .Field("_injectAnimationTrigger", &SyringeLogic::_injectAnimationTrigger)
        .Field("_outAnimationTrigger", &SyringeLogic::_outAnimationTrigger)
        .Method("PlayInjectAnimation", &SyringeLogic::PlayInjectAnimation)
        .Method("PlayOutAnimation", &SyringeLogic::PlayOutAnimation);
}

void SyringeLogic::Awake() {
    // Only the hashes are used when playing, so a trigger name changed after this point has no
    // effect.
    _injectAnimationHash = Engine::Animation::Animator::StringToHash(_injectAnimationTrigger);
    _outAnimationHash = Engine::Animation::Animator::StringToHash(_outAnimationTrigger);
}

void SyringeLogic::PlayInjectAnimation() {
    if (auto* animator = _syringeAnimator.Get()) animator->SetTrigger(_injectAnimationHash);
}

void SyringeLogic::PlayOutAnimation() {
    if (auto* animator = _syringeAnimator.Get()) animator->SetTrigger(_outAnimationHash);
    const Engine::Animation::AnimationClip* clip = _outAnimationClip.Get();
    if (clip == nullptr) Engine::Log::Error("[SyringeLogic] No out animation clip: its end is reported at once", this);
    // Forget lets the wait run on after this method returns. Two calls in a row start two waits
    // and so give two reports.
    ReportOutAnimationEndAsync(clip != nullptr ? clip->length() : 0).Forget();
}

// Ends, cancelled, when the component is destroyed while it waits.
Engine::Async::Task<> SyringeLogic::ReportOutAnimationEndAsync(float seconds) {
    // Cancellation ends the coroutine here, so the event below is not raised on a destroyed
    // component.
    co_await Engine::Async::Delay(seconds, Engine::Async::GetDestroyCancellationToken(*this));
    _outAnimationEnded.Invoke();
}

}  // namespace Curova::Elephant
