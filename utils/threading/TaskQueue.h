#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "utils/threading/Detail/QueuedUnit.h"
#include "utils/threading/PoolTask.h"

namespace Engine::Async {
class WorkerPool;
}

namespace Utils::Threading {

// Runs units of work strictly one after another: a unit starts only after the unit enqueued
// before it has finished, whatever its outcome, and then runs on the thread that finished it,
// right after it. Where a unit starts when nothing is running:
//   - the previous unit has finished and its task is still held somewhere (the queue itself
//     holds it only weakly): the unit runs at once on the caller's thread, before Enqueue
//     returns; it may enqueue more, which run after it, on the same thread;
//   - the queue is new, or every holder has let the last task go: on a worker thread of the
//     current world's WorkerPool.
//
// A unit is a function taking nothing. One that returns a PoolTask is asynchronous: it holds the
// queue until that inner task completes, and the task Enqueue returns completes with the inner
// task's outcome. Otherwise the returned task completes with the function's result; a function
// returning nothing gives a PoolTask<bool> that completes with true. A unit that throws, or whose
// inner task fails or is cancelled, fails or cancels only its own task; the queue logs nothing
// and goes on.
//
// Enqueue may be called from any thread, also from inside a unit. Units waiting for their turn
// are kept by the queue until they have run, so they never overlap; the queue may be destroyed
// with work pending, which still runs. Units run off the main thread, except in the first case
// above: what they touch must be safe from any thread.
class TaskQueue {
public:
    // Uses the current world's WorkerPool (main thread); the queue must not outlive that world.
    TaskQueue();
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    template <class Function>
    PoolTask<typename Detail::UnitResult<std::invoke_result_t<Function&>>::Type> Enqueue(Function function) {
        using Unit = Detail::QueuedUnitOf<Function>;
        auto unit = std::make_shared<Unit>(std::move(function));
        PoolTask<typename Unit::Result> task(unit);
        Push(std::move(unit));
        return task;
    }

private:
    struct Core;

    void Push(std::shared_ptr<Detail::QueuedUnit> unit);

    std::shared_ptr<Core> _core;
};

}  // namespace Utils::Threading
