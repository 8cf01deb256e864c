#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/delegates/Listener.h"

namespace Engine {

// A multicast event of plain code. Listeners run in the order they were added, synchronously.
// The list is replaced on every change and a dispatch walks the list it started with, so a
// listener may add or remove listeners (itself included): the change counts from the next
// dispatch. A listener that throws ends the dispatch; the exception reaches the caller.
template <class... Args>
class Delegate {
public:
    using ListenerType = Listener<Args...>;

    // The same listener may be added several times; it then runs that many times per dispatch.
    void Add(ListenerType listener) {
        auto next = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }
    template <class C, class M>
    void Add(C* receiver, M method) {
        Add(ListenerType::Of(receiver, method));
    }

    // Removes the last registration equal to `listener`; does nothing when there is none.
    void Remove(const ListenerType& listener) {
        if (!_listeners) return;
        auto found = std::find(_listeners->rbegin(), _listeners->rend(), listener);
        if (found == _listeners->rend()) return;
        auto next = std::make_shared<List>(*_listeners);
        next->erase(next->begin() + (std::distance(found, _listeners->rend()) - 1));
        _listeners = next->empty() ? nullptr : std::move(next);
    }
    template <class C, class M>
    void Remove(C* receiver, M method) {
        Remove(ListenerType::Of(receiver, method));
    }

    void Clear() { _listeners.reset(); }
    bool empty() const { return !_listeners; }
    std::size_t size() const { return _listeners ? _listeners->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = _listeners;
        if (!snapshot) return;
        for (const ListenerType& listener : *snapshot) listener(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using List = std::vector<ListenerType>;
    std::shared_ptr<const List> _listeners;  // null when there is no listener
};

}  // namespace Engine
