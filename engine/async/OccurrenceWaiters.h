#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace Engine::Async {

// The tasks waiting for the next time something happens (a click, a tap): the owner calls
// CompleteAll when it happens and CancelAll when it goes. Each waiter ends once, completed or
// cancelled, and never hangs. Main thread only.
class OccurrenceWaiters {
public:
    OccurrenceWaiters() = default;
    OccurrenceWaiters(const OccurrenceWaiters&) = delete;
    OccurrenceWaiters& operator=(const OccurrenceWaiters&) = delete;
    ~OccurrenceWaiters() { CancelAll(); }

    // Completes at the next CompleteAll; ends cancelled at once when the token already is, or
    // later when the token is cancelled or CancelAll comes first.
    Task<> WaitAsync(CancellationToken token);

    // Ends the waiters there are now; a waiter resumed here that waits again waits for the next.
    void CompleteAll() { EndAll(true); }
    void CancelAll() { EndAll(false); }

private:
    void EndAll(bool completed);

    struct Waiter {
        TaskCompletionSource<> completion;
        CancellationTokenRegistration registration;
    };

    std::vector<Waiter> _waiters;
};

}  // namespace Engine::Async
