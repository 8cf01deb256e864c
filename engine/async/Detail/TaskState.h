#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "engine/async/Detail/IntrusiveList.h"
#include "engine/async/Detail/IntrusiveRef.h"
#include "engine/async/TaskStatus.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine::Async::Detail {

// Something to run once a task completes: an awaiting coroutine (see Waiter) or a combinator.
struct Continuation : ListNode {
    void (*fire)(Continuation& self) = nullptr;
    // Called instead of `fire` when the task state is destroyed before it completes (only at
    // shutdown, when the frames that would complete it are discarded). Null for awaiters, which
    // keep the state alive while they wait.
    void (*abandon)(Continuation& self) = nullptr;
};

// The outcome of a task, apart from the coroutine frame that produces it: the frame is destroyed
// when it finishes, the state lives while any Task or completion source refers to it. Main thread
// only (the reference count is not atomic).
//
// A failure that nobody observed (awaited, read or combined) is logged as an error when the
// last reference goes; a cancellation never is.
class TaskStateBase {
public:
    TaskStateBase() = default;
    virtual ~TaskStateBase();
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() { ++_refs; }
    void Release() {
        if (--_refs == 0) delete this;
    }
    bool IsUnique() const { return _refs == 1; }

    TaskStatus status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }

    // Runs `continuation` when the task completes. Only while pending.
    void Await(Continuation& continuation) { _continuations.PushBack(continuation); }

    // Storing an outcome and finishing are separate so that a coroutine can store its outcome in
    // the body and finish after its frame is gone. Both are ignored once the task has finished.
    bool CanSet() const { return !IsCompleted() && !_hasOutcome; }
    void StoreError(std::exception_ptr error);
    void StoreCanceled();
    // Completes with the stored outcome (success when none is stored) and runs the continuations.
    void Finish();

    // Rethrows the failure or cancellation, marking it observed; does nothing on success.
    void ThrowIfFailed();
    void MarkObserved() { _observed = true; }
    const std::exception_ptr& error() const { return _error; }

    // Completion sources count themselves: when the last one goes while the task is pending,
    // nobody can complete it any more, so it ends cancelled instead of leaving awaiters hanging.
    void AddProducer() { ++_producers; }
    void ReleaseProducer();

    // The object whose coroutine produces the task; names the context of an unobserved failure.
    void SetOwner(InstanceHandle owner) { _owner = owner; }

protected:
    void MarkHasOutcome() { _hasOutcome = true; }

private:
    int _refs = 1;
    int _producers = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _hasOutcome = false;
    bool _canceled = false;
    bool _observed = false;
    InstanceHandle _owner = kNoHandle;
    std::exception_ptr _error;
    IntrusiveList _continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        _value.emplace(std::forward<U>(value));
        MarkHasOutcome();
    }
    T& value() { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void StoreValue() { MarkHasOutcome(); }
};

// Counts shutdowns in progress: while one runs, abandoned completion sources do not resume anyone.
int& TearDownDepth();

template <class S>
using StateRef = IntrusiveRef<S>;

}  // namespace Engine::Async::Detail
