#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Detail/Waiter.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/tween/Tweener.h"

namespace Engine::Tween {

// What cancelling the token of a tween wait does to the tween and to the wait.
enum class CancelMode {
    // The tween is killed where it stands at its next update, and the wait ends normally. When
    // the token is already cancelled, the tween is killed at once and the wait ends cancelled
    // (OperationCanceledException), so the awaiting code stops there.
    KillAtNextUpdate,
    // The tween is killed at once, also when the token is already cancelled, and the wait ends
    // normally.
    KillAtOnce,
};

namespace Detail {

struct TweenAwaiter : Async::Detail::WaiterBase<TweenAwaiter> {
    // The awaiter's node in the tween's list of waiters.
    struct Node : TweenWaiter {
        TweenAwaiter* awaiter = nullptr;
    };

    TweenAwaiter(TweenId tween, Async::CancellationToken token, CancelMode mode);
    bool await_ready();
    void Link();
    void await_resume() const { ThrowIfFailed(); }

    TweenId tween;
    Async::CancellationToken cancelToken;
    CancelMode mode;
    Node node;
};

}  // namespace Detail

// Waits until the tween ends: it completes, or it is killed for any reason (by code, by its
// target's destruction, by the token). A killed tween ends its waits; they never hang. Awaiting
// allocates nothing; convert to Async::Task<> to combine it with WhenAll / WhenAny.
struct TweenAwaitable {
    Tweener tween;
    Async::CancellationToken token;
    CancelMode mode = CancelMode::KillAtNextUpdate;

    Detail::TweenAwaiter operator co_await() const { return {tween.id(), token, mode}; }
    operator Async::Task<>() const { return Async::Detail::AwaitAsTask(*this); }
};

inline TweenAwaitable WaitForEnd(const Tweener& tween, Async::CancellationToken token = {},
                                 CancelMode mode = CancelMode::KillAtNextUpdate) {
    return {tween, std::move(token), mode};
}

}  // namespace Engine::Tween
