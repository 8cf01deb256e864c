#pragma once

#include <memory>
#include <utility>

#include "engine/async/IDisposable.h"
#include "utils/signals/Detail/AsyncListenerList.h"
#include "utils/signals/IReadOnlyAsyncEvent.h"

namespace Utils::Reactive {

// An event of zero, one or two arguments whose owner invokes it; others subscribe through
// IReadOnlyAsyncEvent. Invoke serves the subscriptions synchronously, in subscription order:
// a plain handler runs to its end; an awaitable handler runs up to its first wait and goes on in
// the frame loop, not awaited (two runs of one handler may overlap). A handler's failure, thrown
// or from its task later, is logged as an unobserved task failure (a cancellation is not); the
// subscription stays and the other handlers are still served. An Invoke from inside a handler of
// the same event delivers nothing and throws std::logic_error (logged as that handler's failure).
// A subscription made during a delivery receives the later ones.
//
// Dispose ends every subscription, as does destroying the event; afterwards Invoke delivers
// nothing and Subscribe adds nothing. An empty plain handler of the two-argument event is
// skipped; any other empty handler fails at each delivery (logged as above). Main thread.
template <class... Args>
class AsyncEvent final : public IReadOnlyAsyncEvent<Args...>, public Engine::Async::IDisposable {
    static_assert(sizeof...(Args) <= 2, "AsyncEvent carries at most two arguments");

public:
    using typename IReadOnlyAsyncEvent<Args...>::Action;
    using typename IReadOnlyAsyncEvent<Args...>::AwaitFunc;

    AsyncEvent() = default;
    // A starting value, as events of one or two arguments take: it is never delivered.
    explicit AsyncEvent(const Args&...)
        requires(sizeof...(Args) > 0)
    {}
    ~AsyncEvent() override { Dispose(); }
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    AsyncEventSubscription Subscribe(Action action) override { return AddPlain(std::move(action), {}); }
    void Subscribe(Action action, Engine::Async::CancellationToken token) override {
        AddPlain(std::move(action), std::move(token));
    }
    AsyncEventSubscription SubscribeAwait(AwaitFunc func) override {
        return AddAwait(std::move(func), {}, true);
    }
    void SubscribeAwait(AwaitFunc func, Engine::Async::CancellationToken token) override {
        AddAwait(std::move(func), std::move(token), false);
    }

    void Invoke(Args... args) {
        _listeners->Deliver(
            [&](Detail::AsyncListener& listener) { static_cast<Listener&>(listener).deliver(args...); });
    }

    void Dispose() override { _listeners->Close(); }

private:
    struct Listener final : Detail::AsyncListener {
        std::function<void(Args&...)> deliver;
    };

    AsyncEventSubscription AddPlain(Action action, Engine::Async::CancellationToken endToken) {
        auto listener = std::make_shared<Listener>();
        listener->deliver = [action = std::move(action)](Args&... args) {
            if constexpr (sizeof...(Args) == 2) {
                if (!action) return;
            }
            action(args...);  // an empty one throws std::bad_function_call, a handler failure
        };
        return _listeners->Add(std::move(listener), std::move(endToken));
    }

    // The handler gets `endToken`, or the subscription's own token when `ownToken` is set.
    AsyncEventSubscription AddAwait(AwaitFunc func, Engine::Async::CancellationToken endToken,
                                    bool ownToken) {
        auto listener = std::make_shared<Listener>();
        Engine::Async::CancellationToken handlerToken = endToken;
        if (ownToken) handlerToken = listener->ownToken.emplace().token();
        listener->deliver = [func = std::move(func), handlerToken](Args&... args) {
            func(args..., handlerToken).Forget();
        };
        return _listeners->Add(std::move(listener), std::move(endToken));
    }

    std::shared_ptr<Detail::AsyncListenerList> _listeners = std::make_shared<Detail::AsyncListenerList>();
};

}  // namespace Utils::Reactive
