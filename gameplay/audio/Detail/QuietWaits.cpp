/*
 * Turns cancellation into a normal return, so callers test their token after the await instead of
 * catching an exception.
 */
#include "gameplay/audio/Detail/QuietWaits.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"

namespace CoreFramework::AudioModule::Detail {

Engine::Async::Task<> QuietDelay(float seconds, Engine::Async::CancellationToken token) {
    try {
        const auto delay = Engine::Async::Delay(seconds, std::move(token));
        co_await delay;
    } catch (const Engine::Async::OperationCanceledException&) {
    }
}

Engine::Async::Task<> WaitForCancellation(Engine::Async::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Engine::Async::TaskCompletionSource<> cancelled;
    // The callback holds its own copy of the completion source, and the registration stays in the
    // coroutine frame until the wait is over.
    const auto registration = token.Register([cancelled]() mutable { cancelled.TrySetResult(); });
    const Engine::Async::Task<> done = cancelled.task();
    co_await done;
}

}  // namespace CoreFramework::AudioModule::Detail
