#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "utils/threading/PoolTask.h"
#include "utils/threading/PoolTaskSource.h"

namespace Engine::Async {
class WorkerPool;
}

namespace Utils::Threading {

namespace Detail {

template <class R>
struct UnitResult {
    using Type = R;
    static constexpr bool kAsync = false;
};
template <class T>
struct UnitResult<PoolTask<T>> {
    using Type = T;
    static constexpr bool kAsync = true;
};

// A queued unit of work, type-erased; Run never throws.
class QueuedUnit {
public:
    virtual ~QueuedUnit() = default;
    virtual void Run() = 0;
};

}  // namespace Detail

// Runs units of work strictly one after another on the current world's WorkerPool: a unit starts
// only after the unit enqueued before it has finished, whatever its outcome, on the thread that
// finished it. An idle queue starts its next unit on a worker thread; nothing runs on the
// caller's thread inside Enqueue.
//
// A unit is a function taking nothing. One that returns a PoolTask is asynchronous: it holds the
// queue until that inner task completes, and the task Enqueue returns completes with the inner
// task's outcome. Otherwise the returned task completes with the function's result (void
// functions give a PoolTask<>). A unit that throws, or whose inner task fails or is cancelled,
// fails or cancels only its own task; the queue logs nothing and goes on.
//
// Enqueue may be called from any thread, also from inside a unit. The queue keeps every unit
// until it has run, also when no one holds its task, so units never overlap; the queue may be
// destroyed with work pending, which still runs. Units run off the main thread: they must not
// touch main-thread objects (engine objects, frame-loop tasks, completion sources).
class TaskQueue {
public:
    // Uses the current world's WorkerPool (main thread); the queue must not outlive that world.
    TaskQueue();
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    template <class Function>
    auto Enqueue(Function function)
        -> PoolTask<typename Detail::UnitResult<std::invoke_result_t<Function&>>::Type>;

private:
    struct Core;

    void Push(std::unique_ptr<Detail::QueuedUnit> unit, PoolTask<> finished);

    std::shared_ptr<Core> _core;
};

namespace Detail {

template <class Function, class Result>
class QueuedUnitOf final : public QueuedUnit {
public:
    QueuedUnitOf(Function function, PoolTaskSource<Result> source)
        : _function(std::move(function)), _source(std::move(source)) {}

    void Run() override {
        using Returned = std::invoke_result_t<Function&>;
        try {
            if constexpr (UnitResult<Returned>::kAsync) {
                Forward(_function(), _source);
            } else if constexpr (std::is_void_v<Returned>) {
                _function();
                _source.TrySetResult();
            } else {
                _source.TrySetResult(_function());
            }
        } catch (...) {
            _source.TrySetException(std::current_exception());
        }
    }

private:
    // Completes `source` with the inner task's outcome, when it comes.
    static void Forward(const PoolTask<Result>& inner, PoolTaskSource<Result> source) {
        const auto& state = inner.state();
        if (!state || !state->AddContinuation(
                          [state, source]() mutable { TransferOutcome<Result>(state.get(), source); })) {
            TransferOutcome<Result>(state.get(), source);
        }
    }

    Function _function;
    PoolTaskSource<Result> _source;
};

}  // namespace Detail

template <class Function>
auto TaskQueue::Enqueue(Function function)
    -> PoolTask<typename Detail::UnitResult<std::invoke_result_t<Function&>>::Type> {
    using Result = typename Detail::UnitResult<std::invoke_result_t<Function&>>::Type;
    PoolTaskSource<Result> source;
    PoolTask<Result> task = source.task();
    Push(std::make_unique<Detail::QueuedUnitOf<Function, Result>>(std::move(function), std::move(source)),
         task);
    return task;
}

}  // namespace Utils::Threading
