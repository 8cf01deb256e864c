/*
 * Keeps the listeners of one event and runs a delivery over them. Ending a listener and erasing it
 * are separate steps: End() marks it dead and releases its tokens, and Compact() erases the dead,
 * held back while `_delivering` is set. The weak pointers handed out need the list to be owned by
 * a shared_ptr.
 */
#include "utils/signals/Detail/AsyncListenerList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Task.h"
#include "utils/signals/AsyncEventSubscription.h"

namespace Utils::Reactive {

void AsyncEventSubscription::Dispose() {
    // A weak pointer lets a subscription outlive its event; resetting it makes a second Dispose do
    // nothing.
    if (auto list = _list.lock()) list->Remove(_id);
    _list.reset();
}

namespace Detail {

AsyncEventSubscription AsyncListenerList::Add(std::shared_ptr<AsyncListener> listener,
                                              Engine::Async::CancellationToken endToken) {
    if (_closed) return {};
    listener->id = ++_lastId;
    // Stored before the token is registered: an already cancelled token runs the callback at once,
    // and Remove must find the id by then.
    _listeners.push_back(listener);
    if (endToken.CanBeCanceled()) {
        listener->endRegistration = endToken.Register([list = weak_from_this(), id = listener->id] {
            if (auto owner = list.lock()) owner->Remove(id);
        });
    }
    return AsyncEventSubscription(weak_from_this(), listener->id);
}

void AsyncListenerList::Remove(std::uint64_t id) {
    auto found =
        std::find_if(_listeners.begin(), _listeners.end(), [id](const auto& l) { return l->id == id; });
    if (found == _listeners.end() || !(*found)->live) return;
    // Holds the listener through End(), whose cancellation can run code that re-enters the list
    // and invalidates `found`.
    std::shared_ptr<AsyncListener> listener = *found;
    End(*listener);
    if (!_delivering) Compact();
}

void AsyncListenerList::Close() {
    _closed = true;
    // A copy, because cancelling tokens can run callbacks that change `_listeners` during the
    // loop.
    const std::vector<std::shared_ptr<AsyncListener>> listeners = _listeners;
    for (const auto& listener : listeners) End(*listener);
    if (!_delivering) Compact();
}

void AsyncListenerList::Deliver(const std::function<void(AsyncListener&)>& deliver) {
    if (_delivering) throw std::logic_error("[AsyncEvent] Invoke of an event from inside its own delivery");
    _delivering = true;
    const auto keepAlive = shared_from_this();  // a handler may destroy the event
    const std::size_t count = _listeners.size();
    // Indexing survives the reallocation an Add from a handler can cause, and nothing is erased
    // until the loop is over. With three listeners where the first removes the second, index 1 is
    // skipped as dead and index 2 is still the third.
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<AsyncListener> listener = _listeners[i];
        if (!listener->live) continue;
        try {
            deliver(*listener);
        } catch (...) {
            Engine::Async::Task<>::FromException(std::current_exception()).Forget();
        }
    }
    _delivering = false;
    Compact();
}

void AsyncListenerList::End(AsyncListener& listener) {
    if (!listener.live) return;
    // Cleared before the tokens are touched, so a cancellation callback that ends the same
    // listener returns at the check above.
    listener.live = false;
    listener.endRegistration.Dispose();
    if (listener.ownToken) {
        listener.ownToken->Cancel();
        listener.ownToken->Dispose();
    }
}

void AsyncListenerList::Compact() {
    std::erase_if(_listeners, [](const auto& l) { return !l->live; });
}

}  // namespace Detail
}  // namespace Utils::Reactive
