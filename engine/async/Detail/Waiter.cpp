/*
 * Drives one suspended await from BeginSuspend through FinishSuspend to a single resumption,
 * whether by completion, failure or cancellation. The waiting flag marks the span in which the
 * waiter sits in a queue and may be cancelled.
 */
#include "engine/async/Detail/Waiter.h"

#include "engine/async/OperationCanceledException.h"

namespace Engine::Async::Detail {

Waiter::~Waiter() {
    // The frame is destroyed while it waits (a stopped routine, or shutdown).
    if (!waiting) return;
    detach(*this);
    tokenLink.Unlink();
    if (promise != nullptr) promise->currentWaiter = nullptr;
}

Waiter::Begin Waiter::BeginSuspend(std::coroutine_handle<> awaiting, PromiseBase* ours) {
    handle = awaiting;
    if (ours != nullptr) {
        if (ours->stopRequested) {
            // This destroys the frame that holds the waiter, so no member may be touched
            // afterwards.
            awaiting.destroy();
            return Begin::Destroyed;
        }
        if (ours->IsOwnerDestroyed()) {
            error = std::make_exception_ptr(OperationCanceledException());
            return Begin::DontSuspend;
        }
        promise = ours;
    }
    return Begin::Suspend;
}

void Waiter::FinishSuspend() {
    waiting = true;
    if (promise != nullptr) promise->currentWaiter = this;
    if (token.CanBeCanceled()) {
        tokenLink.waiter = this;
        tokenLink.fire = [](CancelNode& node) { static_cast<TokenLink&>(node).waiter->Cancel(); };
        // An already cancelled token links nothing and would never fire, which is why
        // IsCanceledAlready exists as a separate check.
        token.state()->Register(tokenLink);
    }
}

bool Waiter::IsCanceledAlready() {
    if (!token.IsCancellationRequested()) return false;
    error = std::make_exception_ptr(OperationCanceledException());
    return true;
}

void Waiter::Resume() {
    // Cleared before resuming, so a late Cancel does nothing and the destructor does not detach a
    // second time.
    waiting = false;
    tokenLink.Unlink();
    if (promise != nullptr) {
        promise->currentWaiter = nullptr;
        // Whatever it waited for, a coroutine of a destroyed owner only unwinds.
        if (!error && promise->IsOwnerDestroyed()) error = std::make_exception_ptr(OperationCanceledException());
    }
    handle.resume();  // may destroy this awaiter with its frame
}

void Waiter::Cancel() {
    if (!waiting) return;
    // Leaving the queue first keeps whatever was awaited from resuming the coroutine again.
    detach(*this);
    Fail(std::make_exception_ptr(OperationCanceledException()));
}

// Does not detach, so the waiter must already be out of its queue.
void Waiter::Fail(std::exception_ptr failure) {
    error = std::move(failure);
    Resume();
}

}  // namespace Engine::Async::Detail
