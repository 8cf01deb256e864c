#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"
#include "utils/threading/Detail/PoolTaskState.h"

namespace Utils::Threading {

template <class T>
class PoolTaskSource;
class TaskQueue;

// A thread-pool task: the outcome of work that runs off the main thread (a TaskQueue unit),
// readable from any thread. Unlike Engine::Async::Task it may be created, copied, completed and
// dropped on any thread; to await it in the frame loop, convert it with AsTask on the main
// thread. A handle: copies share the outcome. A default-constructed task has already succeeded
// (with a value-initialised result).
template <class T = void>
class PoolTask {
public:
    using State = Detail::PoolTaskStateOf<T>;

    PoolTask() = default;

    Engine::Async::TaskStatus status() const {
        return _state ? _state->status() : Engine::Async::TaskStatus::Succeeded;
    }
    bool IsCompleted() const { return status() != Engine::Async::TaskStatus::Pending; }
    bool IsFaulted() const { return status() == Engine::Async::TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == Engine::Async::TaskStatus::Canceled; }

    // The result of a completed task, or its failure rethrown (OperationCanceledException for a
    // cancellation). Asserts that the task has completed.
    decltype(auto) GetResult() const {
        if constexpr (std::is_void_v<T>) {
            if (!_state) return;
            assert(_state->IsCompleted() &&
                   "GetResult on a pending pool task: convert it with AsTask and await it");
            _state->ThrowIfFailed();
        } else {
            static const T empty{};
            if (!_state) return static_cast<const T&>(empty);
            assert(_state->IsCompleted() &&
                   "GetResult on a pending pool task: convert it with AsTask and await it");
            _state->ThrowIfFailed();
            return static_cast<const T&>(_state->value());
        }
    }

    // The same outcome as a frame-loop task of the current world: completed at once when this
    // task already has, otherwise at the world's next MainThreadDispatcher drain after it
    // completes. Main thread; the pool task must complete before the world ends (a TaskQueue's
    // units always do, since the world's WorkerPool runs its jobs to the end).
    Engine::Async::Task<T> AsTask() const;

    // The same operation seen without its result.
    operator PoolTask<>() const requires(!std::is_void_v<T>) { return PoolTask<>(_state); }

    // For the library: the shared state (null for a default-constructed task).
    const std::shared_ptr<State>& state() const { return _state; }

private:
    template <class>
    friend class PoolTask;
    friend class PoolTaskSource<T>;
    friend class TaskQueue;

    explicit PoolTask(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

template <class T>
Engine::Async::Task<T> PoolTask<T>::AsTask() const {
    Engine::Async::TaskCompletionSource<T> source;
    Engine::Async::Task<T> task = source.task();
    // The completion source belongs to the main thread: the continuation only carries it to the
    // dispatcher, moving it out so that the last reference is dropped there.
    auto handoff = std::make_shared<Engine::Async::TaskCompletionSource<T>>(source);
    auto& dispatcher = Engine::World::Current().Service<Engine::Async::MainThreadDispatcher>();
    const bool added = _state && _state->AddContinuation([&dispatcher, state = _state, handoff]() mutable {
        dispatcher.Post([state = std::move(state), handoff = std::move(handoff)] {
            Detail::TransferOutcome<T>(state.get(), *handoff);
        });
    });
    if (!added) Detail::TransferOutcome<T>(_state.get(), source);
    return task;
}

}  // namespace Utils::Threading
