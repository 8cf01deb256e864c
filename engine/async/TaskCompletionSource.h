#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace Engine::Async {

// The producer side of a Task: completes it from a callback (a tween's completion or kill, a
// button click, a worker result). A handle: copies complete the same task. Completing resumes
// the awaiters inside the call, in the order they began to wait; only the first completion counts.
// When the last handle goes while the task is still pending, the task ends cancelled, so its
// awaiters never hang. Main thread only.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _state(Detail::StateRef<Detail::TaskState<T>>::Adopt(new Detail::TaskState<T>())) {
        _state->AddProducer();
    }
    TaskCompletionSource(const TaskCompletionSource& other) : _state(other._state) { _state->AddProducer(); }
    TaskCompletionSource& operator=(const TaskCompletionSource& other) {
        TaskCompletionSource copy(other);
        std::swap(_state, copy._state);
        return *this;
    }
    ~TaskCompletionSource() {
        if (_state) _state->ReleaseProducer();
    }

    Task<T> task() const { return Task<T>(Detail::StateRef<Detail::TaskStateOf<T>>(_state.get())); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (!_state->CanSet()) return false;
        _state->StoreValue(std::move(value));
        _state->Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (!_state->CanSet()) return false;
        _state->StoreValue();
        _state->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (!_state->CanSet()) return false;
        _state->StoreError(std::move(error));
        _state->Finish();
        return true;
    }
    bool TrySetCanceled() {
        if (!_state->CanSet()) return false;
        _state->StoreCanceled();
        _state->Finish();
        return true;
    }

private:
    Detail::StateRef<Detail::TaskState<T>> _state;
};

}  // namespace Engine::Async
