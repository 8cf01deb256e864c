/*
 * Runs an event after a random delay that can be cancelled. BeginAction creates a cancellation
 * source and starts a coroutine with its token; EndAction cancels through that same source.
 */
#include "game/common/components/RandomDelayedAction.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Common {

void RandomDelayedAction::Reflect(Engine::TypeBuilder<RandomDelayedAction>& t) {
    t.Field("_randomizer", &RandomDelayedAction::_randomizer)
        .Field("_action", &RandomDelayedAction::_action)
        .Method("BeginAction", &RandomDelayedAction::BeginAction)
        .Method("EndAction", &RandomDelayedAction::EndAction);
}

void RandomDelayedAction::BeginAction() {
    auto* randomizer = _randomizer.Get();
    if (randomizer == nullptr) {
        Engine::Log::Error("[RandomDelayedAction] No randomizer for the delay", this);
        return;
    }
    // A source stays cancelled once Cancel has run, so each start gets a new one.
    _cancellation.emplace();
    // The index is used directly as seconds: 3 becomes a wait of 3.0.
    WaitAndActAsync(static_cast<float>(randomizer->GetIndex()), _cancellation->token()).Forget();
}

void RandomDelayedAction::EndAction() {
    // Makes EndAction harmless before the first BeginAction and when repeated, as when OnDisable
    // follows an explicit call.
    if (!_cancellation || _cancellation->IsCancellationRequested()) return;
    _cancellation->Cancel();
    _cancellation->Dispose();
}

// Cancelled before this component goes (EndAction runs on deactivation), so `this` is valid after
// the wait.
Engine::Async::Task<> RandomDelayedAction::WaitAndActAsync(float seconds, Engine::Async::CancellationToken token) {
    co_await Engine::Async::Delay(seconds, token);
    _action.Invoke();
}

}  // namespace Curova::Common
