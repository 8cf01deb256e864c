/*
 * Lets a coroutine wait for a tween to end. await_ready settles the cases that need no suspension;
 * otherwise Link hooks the awaiter into the tween's waiter list and, if possible, into the
 * cancellation token. Cancelling only kills the tween, and the end of the tween is what resumes
 * the wait.
 */
#include "engine/tween/TweenAwait.h"

#include <exception>

#include "engine/async/OperationCanceledException.h"

namespace Engine::Tween::Detail {

TweenAwaiter::TweenAwaiter(TweenId awaited, Async::CancellationToken token, CancelMode cancelMode)
    : tween(awaited), cancelToken(std::move(token)), mode(cancelMode) {
    // The base's token stays empty: cancellation kills the tween instead of failing the wait.
    detach = [](Async::Detail::Waiter& self) {
        TweenEngine::RemoveWaiter(static_cast<TweenAwaiter&>(self).node);
    };
}

bool TweenAwaiter::await_ready() {
    TweenEngine& engine = TweenEngine::Current();
    if (cancelToken.IsCancellationRequested()) {
        engine.Kill(tween, false);
        // await_resume throws this error, so the awaiting code does not go on.
        if (mode == CancelMode::KillAtNextUpdate)
            error = std::make_exception_ptr(Async::OperationCanceledException());
        return true;
    }
    const TweenSlot* slot = engine.Find(tween);
    // A tween that has already ended counts as ready, so nothing waits for an end that has passed.
    return slot == nullptr || !slot->alive;
}

void TweenAwaiter::Link() {
    node.awaiter = this;
    node.ended = [](TweenWaiter& ended) { static_cast<Node&>(ended).awaiter->Resume(); };
    // Joins the waiter list before registering with the token, because a cancellation ends the
    // wait through this node.
    TweenEngine::Current().AddWaiter(tween, node);
    if (!cancelToken.CanBeCanceled()) return;
    tokenLink.waiter = this;
    tokenLink.fire = [](Async::Detail::CancelNode& fired) {
        auto& self = static_cast<TweenAwaiter&>(*static_cast<Async::Detail::TokenLink&>(fired).waiter);
        if (self.mode == CancelMode::KillAtOnce) {
            TweenEngine::Current().Kill(self.tween, false);  // ends the wait through `node`
        } else {
            TweenEngine::Current().KillAtNextUpdate(self.tween);
        }
    };
    cancelToken.state()->Register(tokenLink);
}

}  // namespace Engine::Tween::Detail
