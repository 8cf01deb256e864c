/*
 * Turns a tap into one run of the menu animation: the click handler starts a coroutine that holds
 * _isPlaying until the clip's length has passed.
 */
#include "game/shell/MenuInteractableCooler.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Menu {

void MenuInteractableCooler::Reflect(Engine::TypeBuilder<MenuInteractableCooler>& t) {
    t.Field("_animationTrigger", &MenuInteractableCooler::_animationTrigger)
        .Field("_animator", &MenuInteractableCooler::_animator)
        .Field("_animationClip", &MenuInteractableCooler::_animationClip);
}

void MenuInteractableCooler::OnPointerClick(Engine::EventSystems::PointerEventData&) {
    if (_isPlaying) return;
    PlayAsync().Forget();
}

Engine::Async::Task<> MenuInteractableCooler::PlayAsync() {
    // Set before the wait, so that a tap arriving during it is turned away.
    _isPlaying = true;
    if (_animator) _animator->SetTrigger(_animationTrigger);
    // The clip only supplies the waiting time; without one the wait is zero.
    const float length = _animationClip ? _animationClip->length() : 0.f;
    // Ends with the component: the coroutine is tied to it.
    co_await Engine::Async::Delay(length);
    _isPlaying = false;
}

}  // namespace Curova::Menu
