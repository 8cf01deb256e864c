/*
 * Stores the timer and touch flags without running a timer, and publishes itself on waking as the
 * current IMonetizationHelper.
 */
#include "game/shell/services/LocalMonetizationHelper.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/services/CurrentInstance.h"

namespace Curova::Shell {

void LocalMonetizationHelper::Reflect(Engine::TypeBuilder<LocalMonetizationHelper>& t) {
    t.Base<IMonetizationHelper>();
}

void LocalMonetizationHelper::Awake() {
    CurrentInstance<IMonetizationHelper>::Set(*this);
    Engine::DontDestroyOnLoad(gameObject());
}

void LocalMonetizationHelper::OnMenuLoaded() {
    _interstitialTimerDisabled = false;
    _checkingTouch = true;
}

Engine::Async::Task<> LocalMonetizationHelper::GetMonetizationAsync(Engine::Async::CancellationToken token) {
    // The token is looked at once, during the call; cancelling it afterwards does not change the
    // task already returned.
    return token.IsCancellationRequested() ? Engine::Async::Task<>::FromCanceled() : Engine::Async::Task<>();
}

}  // namespace Curova::Shell
