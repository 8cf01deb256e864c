#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"

namespace Utils::Reactive {
class AsyncEventSubscription;
}

namespace Utils::Reactive::Detail {

// What every subscription of an asynchronous event has, whatever its handler.
struct AsyncListener {
    virtual ~AsyncListener() = default;

    std::uint64_t id = 0;
    bool live = true;
    // The token handed to an awaitable handler subscribed without one: cancelled when it ends.
    std::optional<Engine::Async::CancellationTokenSource> ownToken;
    // The caller's token that ends the subscription, when one was given.
    Engine::Async::CancellationTokenRegistration endRegistration;
};

// The subscriptions of one event, in subscription order. Main thread.
class AsyncListenerList : public std::enable_shared_from_this<AsyncListenerList> {
public:
    // Adds `listener`. A token that can be cancelled ends it when cancelled (at once when it
    // already is). Nothing is added once the list is closed.
    AsyncEventSubscription Add(std::shared_ptr<AsyncListener> listener,
                               Engine::Async::CancellationToken endToken);
    // Ends one subscription: its handler is not called again, and its own token is cancelled.
    void Remove(std::uint64_t id);
    // Ends every subscription; later Adds add nothing.
    void Close();

    // Calls `deliver` for every subscription live at the start, in order, skipping those that end
    // meanwhile; subscriptions added meanwhile wait for the next delivery. What `deliver` throws is
    // reported to the unobserved-failure log and the delivery goes on. A delivery started from
    // inside another throws std::logic_error and delivers nothing.
    void Deliver(const std::function<void(AsyncListener&)>& deliver);

private:
    void End(AsyncListener& listener);
    void Compact();

    std::vector<std::shared_ptr<AsyncListener>> _listeners;
    std::uint64_t _lastId = 0;
    bool _delivering = false;
    bool _closed = false;
};

}  // namespace Utils::Reactive::Detail
