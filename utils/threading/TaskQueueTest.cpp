/*
 * Checks that TaskQueue runs units one at a time and in order, confines a failure to its own task,
 * and chooses the starting thread by whether the last task is still held. Several tests hold a
 * unit back with a promise or an unfinished PoolTaskSource, enqueue more behind it, then release
 * it. Results are recorded in plain variables, which relies on units never overlapping.
 */
#include "utils/threading/TaskQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/WorkerPool.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "utils/threading/PoolTaskSource.h"

namespace Utils::Threading {
namespace {

using Engine::Async::OperationCanceledException;

// Spins for about `rounds` steps: a unit that takes a while, without sleeping.
void Work(int rounds) {
    // Volatile accesses must be performed, so the compiler cannot drop the loop.
    volatile std::uint64_t sink = 0;
    for (int i = 0; i < rounds * 1000; ++i) sink = sink + static_cast<std::uint64_t>(i);
}

class TaskQueueTest : public ::testing::Test {
protected:
    // Waits until the workers have run everything handed to them.
    void WaitForWorkers() { _world.world().Service<Engine::Async::WorkerPool>().WaitIdle(); }

    Engine::Testing::LogCapture _log;
    Engine::Testing::TestWorld _world;
    // Declared after the world because its constructor takes the pool from the current world;
    // reverse destruction then also removes the queue first.
    TaskQueue _queue;
};

TEST_F(TaskQueueTest, UnitsRunInOrderWhateverTheyTake) {
    std::promise<void> gate;
    std::vector<int> order;  // no lock: the queue alone keeps the units apart
    // The closed gate keeps this unit running until the other two are queued behind it.
    _queue.Enqueue([&, opened = gate.get_future().share()] {
        opened.wait();
        Work(300);
        order.push_back(1);
    });
    _queue.Enqueue([&] { order.push_back(2); });
    _queue.Enqueue([&] {
        Work(100);
        order.push_back(3);
    });
    gate.set_value();
    WaitForWorkers();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskQueueTest, AFailingUnitFailsOnlyItsOwnTask) {
    // The explicit return type matters: a lambda that only throws deduces void, and Enqueue would
    // then give a PoolTask<bool>.
    PoolTask<int> failing = _queue.Enqueue([]() -> int { throw std::runtime_error("disk gone"); });
    PoolTask<int> next = _queue.Enqueue([] { return 7; });
    PoolTask<bool> canceled = _queue.Enqueue([] { throw OperationCanceledException(); });
    WaitForWorkers();

    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
    EXPECT_EQ(next.GetResult(), 7);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(TaskQueueTest, AnAsyncUnitHoldsTheQueueUntilItsInnerTaskCompletes) {
    PoolTaskSource<int> inner;
    std::vector<int> ran;
    PoolTask<int> first = _queue.Enqueue([&] { return inner.task(); });
    PoolTask<bool> second = _queue.Enqueue([&] { ran.push_back(2); });
    // The pool can go idle here although the queue is still held: the drain leaves a continuation
    // on the inner task and returns its worker.
    WaitForWorkers();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(ran.empty()) << "the next unit waits for the inner task, not for its start";

    inner.TrySetResult(5);  // the next unit runs on the thread that finished the previous one
    EXPECT_EQ(first.GetResult(), 5);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(TaskQueueTest, AnAsyncUnitPassesOnItsInnerOutcome) {
    PoolTaskSource<> failed;
    PoolTask<> fromFailure = _queue.Enqueue([&] { return failed.task(); });
    // The temporary source dies as the lambda returns, so the queue receives an inner task that is
    // already cancelled.
    PoolTask<> fromDroppedSource = _queue.Enqueue([] { return PoolTaskSource<>().task(); });
    PoolTask<int> fromDefault = _queue.Enqueue([] { return PoolTask<int>(); });
    failed.TrySetException(std::make_exception_ptr(std::logic_error("inner")));
    WaitForWorkers();

    EXPECT_THROW(fromFailure.GetResult(), std::logic_error);
    EXPECT_TRUE(fromDroppedSource.IsCanceled()) << "a source dropped unfinished cancels";
    EXPECT_EQ(fromDefault.GetResult(), 0);
}

TEST_F(TaskQueueTest, EnqueuesFromTwoThreadsStaySerial) {
    constexpr int kEach = 500;
    std::vector<std::pair<int, int>> runs;  // (thread, index); no lock: see above
    int inside = 0;
    int overlaps = 0;
    auto producer = [&](int thread) {
        for (int i = 0; i < kEach; ++i) {
            _queue.Enqueue([&, thread, i] {
                // Overlapping units would show up here: a second one entering before the first
                // leaves raises the count to 2.
                if (++inside != 1) ++overlaps;
                runs.emplace_back(thread, i);
                --inside;
            });
        }
    };
    std::thread a(producer, 0);
    std::thread b(producer, 1);
    a.join();
    b.join();
    WaitForWorkers();

    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(runs.size(), 2u * kEach);
    // How the two producers interleave is unspecified, so order is checked per thread: (0,0),
    // (1,0), (0,1) is fine, since thread 0 gives 0, 1.
    for (int thread : {0, 1}) {
        std::vector<int> indices;
        for (const auto& [t, i] : runs) {
            if (t == thread) indices.push_back(i);
        }
        EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end())) << "each thread's units keep its order";
    }
}

TEST_F(TaskQueueTest, AnActionGivesATaskThatCompletesWithTrueWhenItReturns) {
    std::promise<void> gate;
    bool returned = false;
    PoolTask<bool> task = _queue.Enqueue([&, opened = gate.get_future().share()] {
        opened.wait();
        returned = true;
    });
    EXPECT_FALSE(task.IsCompleted());
    gate.set_value();
    WaitForWorkers();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(task.GetResult());
}

TEST_F(TaskQueueTest, WhereAUnitRunsWhenTheQueueIsIdle) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    auto recordThread = [&] { ranOn = std::this_thread::get_id(); };

    // Keeping this handle matters: the queue refers to its last unit only weakly, and a live one
    // makes the next Enqueue run in place.
    PoolTask<bool> first = _queue.Enqueue(recordThread);
    WaitForWorkers();
    EXPECT_NE(ranOn, caller) << "the first unit of a new queue starts on a worker";

    // `first` is finished and still held: the next unit runs inside Enqueue, on this thread.
    ranOn = {};
    std::vector<int> order;
    PoolTask<bool> second = _queue.Enqueue([&] {
        recordThread();
        order.push_back(1);
        // The queue is marked running, so this call only appends the unit and returns; 2 is
        // recorded next, and the drain loop then picks up 3 before the outer Enqueue returns.
        _queue.Enqueue([&] { order.push_back(3); });  // runs after this unit, still inside
        order.push_back(2);
    });
    EXPECT_TRUE(second.IsCompleted()) << "ran before Enqueue returned";
    EXPECT_EQ(ranOn, caller);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    // Once every holder lets the last task go, the queue has forgotten it: a worker again.
    first = {};
    second = {};
    ranOn = {};
    _queue.Enqueue(recordThread);
    WaitForWorkers();
    EXPECT_NE(ranOn, caller);
}

TEST_F(TaskQueueTest, LongChainsRunWithoutDeepeningTheStack) {
    constexpr int kChain = 10000;
    int ran = 0;
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    std::function<void()> unit = [&] {
        int local = 0;
        const auto address = reinterpret_cast<std::uintptr_t>(&local);
        lowest = std::min(lowest, address);
        highest = std::max(highest, address);
        // Enqueue takes a copy of the function. The unit that raises the count to 10000 enqueues
        // nothing, so the chain has exactly kChain units.
        if (++ran < kChain) _queue.Enqueue(unit);  // each unit enqueues the next from inside
    };
    PoolTaskSource<> gate;
    _queue.Enqueue([&] { return gate.task(); });
    for (int i = 0; i < kChain; ++i) _queue.Enqueue([&] { ++ran; });  // queued behind a waiting unit
    gate.TrySetResult();
    EXPECT_EQ(ran, kChain);

    ran = 0;
    _queue.Enqueue(unit);
    WaitForWorkers();
    EXPECT_EQ(ran, kChain);
    // Units called from one loop put their local at nearly the same address; 10000 nested calls,
    // with a 4-byte int each, would spread over at least 40000 bytes.
    EXPECT_LT(highest - lowest, 4096u) << "units run from one loop, not from nested continuations";
}

TEST_F(TaskQueueTest, WorkPendingWhenTheQueueGoesStillRuns) {
    std::promise<void> gate;
    int ran = 0;
    {
        // The queue is destroyed while its first unit is blocked or not yet started; the drain job
        // shares ownership of the core, which keeps the second unit alive.
        TaskQueue queue;
        queue.Enqueue([opened = gate.get_future().share()] { opened.wait(); });
        queue.Enqueue([&] { ++ran; });
    }
    gate.set_value();
    WaitForWorkers();
    EXPECT_EQ(ran, 1);
}

// The handle is taken by value so the coroutine frame keeps its own copy; resumedOn is a reference
// and must outlive the coroutine.
Engine::Async::Task<int> AwaitOnMainThread(PoolTask<int> work, std::thread::id& resumedOn) {
    const int value = co_await work.AsTask();
    resumedOn = std::this_thread::get_id();
    co_return value;
}

TEST_F(TaskQueueTest, AsTaskCompletesOnTheMainThread) {
    std::thread::id ranOn;
    std::thread::id resumedOn;
    std::promise<void> gate;
    // The gate stays closed until the coroutine has been called, so the work cannot finish first
    // and be converted at once.
    PoolTask<int> work = _queue.Enqueue([&, opened = gate.get_future().share()] {
        opened.wait();
        ranOn = std::this_thread::get_id();
        return 3;
    });
    Engine::Async::Task<int> awaited = AwaitOnMainThread(work, resumedOn);
    gate.set_value();
    WaitForWorkers();
    EXPECT_FALSE(awaited.IsCompleted()) << "delivered at the dispatcher's drain";
    _world.Step();
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.GetResult(), 3);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());

    // The previous task is finished and still held by `work`, so this unit runs inside Enqueue on
    // this thread; its exception lands in the task instead of leaving the call.
    PoolTask<int> failed = _queue.Enqueue([]() -> int { throw std::runtime_error("x"); });
    WaitForWorkers();
    Engine::Async::Task<int> already = failed.AsTask();
    EXPECT_TRUE(already.IsFaulted()) << "a completed pool task converts at once";
    EXPECT_THROW(already.GetResult(), std::runtime_error);
}

}  // namespace
}  // namespace Utils::Threading
