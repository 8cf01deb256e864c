/*
 * Parks callers on their own completion sources until the owner ends the whole batch or a caller's
 * token cancels that one alone.
 */
#include "engine/async/OccurrenceWaiters.h"

#include <utility>

namespace Engine::Async {

Task<> OccurrenceWaiters::WaitAsync(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    TaskCompletionSource<> completion;
    // Entries ended by their token stay in the list until the next wait sweeps them out.
    std::erase_if(_waiters, [](const Waiter& w) { return w.completion.IsCompleted(); });
    CancellationTokenRegistration registration = token.Register([completion]() mutable { completion.TrySetCanceled(); });
    _waiters.push_back({completion, std::move(registration)});
    return completion.task();
}

void OccurrenceWaiters::EndAll(bool completed) {
    std::vector<Waiter> waiters;
    waiters.swap(_waiters);
    for (Waiter& waiter : waiters) {
        // Unhooks the token before the waiter ends.
        waiter.registration.Dispose();
        if (completed) {
            waiter.completion.TrySetResult();
        } else {
            waiter.completion.TrySetCanceled();
        }
    }
}

}  // namespace Engine::Async
