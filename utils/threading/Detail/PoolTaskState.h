#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/TaskStatus.h"

namespace Utils::Threading::Detail {

using Engine::Async::TaskStatus;

// The outcome of a thread-pool task, shared by its handles; safe from any thread. The outcome is
// written once, under the lock, before the status is published.
class PoolTaskStateBase {
public:
    virtual ~PoolTaskStateBase() = default;

    TaskStatus status() const { return _status.load(std::memory_order_acquire); }
    bool IsCompleted() const { return status() != TaskStatus::Pending; }
    // Valid once completed: the failure, or OperationCanceledException for a cancellation.
    const std::exception_ptr& error() const { return _error; }
    void ThrowIfFailed() const {
        if (_error) std::rethrow_exception(_error);
    }

    // Stores `continuation` to run on the thread that completes the task, after the outcome is
    // visible. Returns false, keeping nothing, when the task has already completed.
    bool AddContinuation(std::function<void()> continuation);

    // Success without a value (tasks of void).
    bool TrySetResult() {
        return TryComplete(TaskStatus::Succeeded, nullptr, [] {});
    }
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // Completion sources count themselves: when the last one goes while the task is pending, it
    // ends cancelled, so nothing waits on it forever.
    void AddProducer() { _producers.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseProducer();

protected:
    // Runs `store` and publishes `status` when still pending, then the continuations (outside the
    // lock, in the order they were added).
    template <class Store>
    bool TryComplete(TaskStatus status, std::exception_ptr error, Store&& store) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(_mutex);
            if (IsCompleted()) return false;
            store();
            _error = std::move(error);
            _status.store(status, std::memory_order_release);
            continuations.swap(_continuations);
        }
        for (auto& continuation : continuations) continuation();
        return true;
    }

private:
    std::mutex _mutex;
    std::atomic<TaskStatus> _status = TaskStatus::Pending;
    std::atomic<int> _producers = 0;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

template <class T>
class PoolTaskState : public PoolTaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        return TryComplete(TaskStatus::Succeeded, nullptr, [&] { _value.emplace(std::forward<U>(value)); });
    }
    // Valid once succeeded.
    const T& value() const { return *_value; }

private:
    std::optional<T> _value;
};

template <class T>
using PoolTaskStateOf = std::conditional_t<std::is_void_v<T>, PoolTaskStateBase, PoolTaskState<T>>;

// Copies the outcome of a completed task into a completion source of either kind (a pool task
// source, or the frame loop's TaskCompletionSource). A null `from` stands for a default-constructed
// task: success with a value-initialised result.
template <class T, class Source>
void TransferOutcome(const PoolTaskStateOf<T>* from, Source& to) {
    const TaskStatus status = from != nullptr ? from->status() : TaskStatus::Succeeded;
    switch (status) {
        case TaskStatus::Succeeded:
            if constexpr (std::is_void_v<T>) {
                to.TrySetResult();
            } else {
                to.TrySetResult(from != nullptr ? from->value() : T{});
            }
            break;
        case TaskStatus::Canceled:
            to.TrySetCanceled();
            break;
        case TaskStatus::Faulted:
            to.TrySetException(from->error());
            break;
        case TaskStatus::Pending:
            break;
    }
}

}  // namespace Utils::Threading::Detail
