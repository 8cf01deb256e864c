#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/IDisposable.h"

namespace Utils::Reactive {

namespace Detail {
class AsyncListenerList;
}

// Ends a subscription to an asynchronous event when disposed: the handler is not called again,
// and the token given to a running awaitable handler is cancelled. Harmless when repeated or
// after the event is gone; dropping it without Dispose leaves the subscription live.
class AsyncEventSubscription final : public Engine::Async::IDisposable {
public:
    AsyncEventSubscription() = default;

    void Dispose() override;

private:
    friend class Detail::AsyncListenerList;
    AsyncEventSubscription(std::weak_ptr<Detail::AsyncListenerList> list, std::uint64_t id)
        : _list(std::move(list)), _id(id) {}

    std::weak_ptr<Detail::AsyncListenerList> _list;
    std::uint64_t _id = 0;
};

}  // namespace Utils::Reactive
