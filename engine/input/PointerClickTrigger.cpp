/*
 * Turns click events into awaitable tasks: callers join one shared set of waiters, a click
 * completes them all, and destruction cancels whoever is still waiting.
 */
#include "engine/input/PointerClickTrigger.h"

#include "engine/core/GameObject.h"

namespace Engine::EventSystems {

PointerClickTrigger& PointerClickTrigger::Of(GameObject& gameObject) {
    if (auto* trigger = gameObject.GetComponent<PointerClickTrigger>()) return *trigger;
    return *gameObject.AddComponent<PointerClickTrigger>();
}

Async::Task<> PointerClickTrigger::OnPointerClickAsync(Async::CancellationToken token) {
    // Once destruction is requested no new waiter joins; the caller gets the same cancelled
    // outcome that OnDestroy gives those already waiting.
    if (IsDestroyRequested()) return Async::Task<>::FromCanceled();
    return _clickWaiters.WaitAsync(token);
}

void PointerClickTrigger::OnPointerClick(PointerEventData&) { _clickWaiters.CompleteAll(); }

void PointerClickTrigger::OnDestroy() { _clickWaiters.CancelAll(); }

Async::Task<> OnPointerClickAsync(GameObject& gameObject, Async::CancellationToken token) {
    return PointerClickTrigger::Of(gameObject).OnPointerClickAsync(token);
}

}  // namespace Engine::EventSystems
