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
    PoolTaskSource() : _state(std::make_shared<Detail::PoolTaskStateOf<T>>()) { _state->AddProducer(); }
    PoolTaskSource(const PoolTaskSource& other) : _state(other._state) { _state->AddProducer(); }
    PoolTaskSource& operator=(const PoolTaskSource& other) {
        PoolTaskSource copy(other);
        std::swap(_state, copy._state);
        return *this;
    }
    ~PoolTaskSource() {
        if (_state) _state->ReleaseProducer();
    }

    PoolTask<T> task() const { return PoolTask<T>(_state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) { return _state->TrySetResult(std::move(value)); }
    bool TrySetResult() requires std::is_void_v<T> { return _state->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) { return _state->TrySetException(std::move(error)); }
    bool TrySetCanceled() { return _state->TrySetCanceled(); }

private:
    std::shared_ptr<Detail::PoolTaskStateOf<T>> _state;
};

}  // namespace Utils::Threading
