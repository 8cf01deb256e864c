#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "utils/signals/AsyncEventSubscription.h"

namespace Utils::Reactive {

// The subscribing face of an AsyncEvent<Args...>: handlers, but no Invoke. A plain handler takes
// the arguments; an awaitable handler takes them and a cancellation token and returns a task.
template <class... Args>
class IReadOnlyAsyncEvent {
public:
    using Action = std::function<void(Args...)>;
    using AwaitFunc = std::function<Engine::Async::Task<>(Args..., Engine::Async::CancellationToken)>;

    virtual ~IReadOnlyAsyncEvent() = default;

    // Calls `action` for every later Invoke until the subscription is disposed.
    virtual AsyncEventSubscription Subscribe(Action action) = 0;
    // The same, until `token` is cancelled.
    virtual void Subscribe(Action action, Engine::Async::CancellationToken token) = 0;
    // Starts `func` for every later Invoke, without awaiting it, until the subscription is
    // disposed; it is given the subscription's own token, cancelled when the subscription ends.
    virtual AsyncEventSubscription SubscribeAwait(AwaitFunc func) = 0;
    // The same until `token` is cancelled; `func` is given `token`.
    virtual void SubscribeAwait(AwaitFunc func, Engine::Async::CancellationToken token) = 0;
};

}  // namespace Utils::Reactive
