#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/async/Detail/Promise.h"
#include "engine/async/Detail/TaskState.h"
#include "engine/async/Detail/Waiter.h"
#include "engine/async/TaskStatus.h"

namespace Engine::Async {

template <class T = void>
class Task;

namespace Detail {
template <class T>
class TaskPromise;
template <class T>
using TaskStateOf = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;
template <class T, bool Move>
struct TaskAwaiter;
}  // namespace Detail

// An asynchronous operation with a result of type T, written as a coroutine:
//
//     Task<int> CountAsync(CancellationToken token) {
//         co_await Delay(0.5f, TimeKind::Scaled, Timing::Update, token);
//         co_return 3;
//     }
//
// A task starts at once (eager) and runs until its first wait. Its continuations run on the main
// thread inside the frame loop, or inside the call that completes what it waited for (a completion
// source, another task). A task may be awaited any number of times, also after it completed;
// `co_await` yields a copy of the result (moved out of a temporary no one else holds) or rethrows
// the failure; a cancelled task throws OperationCanceledException.
//
// A Task is a handle: copies share the outcome. A default-constructed Task is already completed
// (with a value-initialised result). A failure that no one observes is logged as an error when
// the last handle goes (Forget() drops the handle on purpose); cancellation is never logged.
// Main thread only.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using State = Detail::TaskStateOf<T>;

    Task() = default;

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = new Detail::TaskState<T>();
        state->StoreValue(std::move(value));
        state->Finish();
        return Task(Detail::StateRef<State>::Adopt(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = new Detail::TaskState<T>();
        state->StoreError(std::move(error));
        state->Finish();
        return Task(Detail::StateRef<State>::Adopt(state));
    }
    static Task FromCanceled() {
        auto state = new Detail::TaskState<T>();
        state->StoreCanceled();
        state->Finish();
        return Task(Detail::StateRef<State>::Adopt(state));
    }

    TaskStatus status() const { return _state ? _state->status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == TaskStatus::Canceled; }

    // The result of a completed task, or its failure rethrown (which counts as observing it).
    // Asserts that the task has completed: await a pending task instead.
    decltype(auto) GetResult() const;

    // Drops this handle without observing the outcome: when the task fails, the failure is
    // logged as an error (unless something else still observes it); a cancellation is not.
    void Forget() { _state = {}; }

    Detail::TaskAwaiter<T, false> operator co_await() const& { return Detail::TaskAwaiter<T, false>(_state); }
    Detail::TaskAwaiter<T, true> operator co_await() && {
        return Detail::TaskAwaiter<T, true>(std::move(_state));
    }

    // The same operation seen without its result.
    operator Task<>() const requires(!std::is_void_v<T>) {
        return Task<>(Detail::StateRef<Detail::TaskStateBase>(_state.get()));
    }

    // For the library: the shared state (null for a default-constructed task).
    State* state() const { return _state.get(); }

private:
    template <class>
    friend class Task;
    friend class Detail::TaskPromise<T>;
    template <class>
    friend class TaskCompletionSource;

    explicit Task(Detail::StateRef<State> state) : _state(std::move(state)) {}

    Detail::StateRef<State> _state;
};

namespace Detail {

template <class T, bool Move>
struct TaskAwaiter : WaiterBase<TaskAwaiter<T, Move>> {
    explicit TaskAwaiter(StateRef<TaskStateOf<T>> awaited) : state(std::move(awaited)) {
        this->detach = [](Waiter& self) { self.Unlink(); };
        this->fire = [](Continuation& self) { static_cast<Waiter&>(self).Resume(); };
    }

    bool await_ready() const { return !state || state->IsCompleted(); }
    void Link() { state->Await(*this); }
    T await_resume() {
        this->ThrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            if (state) state->ThrowIfFailed();
        } else {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!state) return T{};
            }
            state->ThrowIfFailed();
            if constexpr (!std::is_copy_constructible_v<T>) {
                return std::move(state->value());
            } else if constexpr (Move && std::is_move_constructible_v<T>) {
                if (state->IsUnique()) return std::move(state->value());
            }
            if constexpr (std::is_copy_constructible_v<T>) return state->value();
        }
    }

    StateRef<TaskStateOf<T>> state;
};

template <class Derived, class T>
class TaskPromiseReturn {
public:
    void return_value(T value) { static_cast<Derived*>(this)->state().StoreValue(std::move(value)); }
};
template <class Derived>
class TaskPromiseReturn<Derived, void> {
public:
    void return_void() { static_cast<Derived*>(this)->state().StoreValue(); }
};

template <class T>
class TaskPromise : public PromiseBase, public TaskPromiseReturn<TaskPromise<T>, T> {
public:
    TaskPromise() : _state(StateRef<TaskState<T>>::Adopt(new TaskState<T>())) {
        frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    }
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromise() {
        TieToFirstComponent(args...);
        _state->SetOwner(ownerHandle());
    }

    Task<T> get_return_object() { return Task<T>(StateRef<TaskStateOf<T>>(_state.get())); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
                StateRef<TaskState<T>> state = std::move(frame.promise()._state);
                frame.destroy();
                state->Finish();
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void unhandled_exception() { _state->StoreError(std::current_exception()); }

    TaskState<T>& state() { return *_state.get(); }

private:
    StateRef<TaskState<T>> _state;
};

}  // namespace Detail

template <class T>
decltype(auto) Task<T>::GetResult() const {
    if constexpr (std::is_void_v<T>) {
        if (!_state) return;
        assert(_state->IsCompleted() && "GetResult on a pending task: co_await it instead");
        _state->ThrowIfFailed();
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            static const T empty{};
            if (!_state) return static_cast<const T&>(empty);
        }
        assert(_state && "a default Task<T> of a type without a default value has no result");
        assert(_state->IsCompleted() && "GetResult on a pending task: co_await it instead");
        _state->ThrowIfFailed();
        return static_cast<const T&>(_state->value());
    }
}

}  // namespace Engine::Async
