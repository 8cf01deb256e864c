#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "utils/threading/PoolTask.h"

namespace Utils::Threading {

// The producer side of a PoolTask, usable from any thread: completing runs the task's
// continuations inside the call, and only the first completion counts. A handle: copies complete
// the same task; when the last copy goes while the task is pending, it ends cancelled, so nothing
// waits on it forever.
template <class T = void>
class PoolTaskSource {
public:
    PoolTaskSource() : _producer(std::make_shared<Producer>()) {}

    PoolTask<T> task() const { return PoolTask<T>(_producer->state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) { return _producer->state->TrySetResult(std::move(value)); }
    bool TrySetResult() requires std::is_void_v<T> { return _producer->state->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) { return _producer->state->TrySetException(std::move(error)); }
    bool TrySetCanceled() { return _producer->state->TrySetCanceled(); }

private:
    struct Producer {
        Producer() : state(std::make_shared<Detail::PoolTaskStateOf<T>>()) {}
        ~Producer() { state->TrySetCanceled(); }
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;

        std::shared_ptr<Detail::PoolTaskStateOf<T>> state;
    };

    std::shared_ptr<Producer> _producer;
};

}  // namespace Utils::Threading
