/*
 * Exercises the WorkerPool and the MainThreadDispatcher that carries its results back. WaitIdle
 * makes sure the workers have finished and posted their outcomes, and the following Step drains
 * them on the main thread, so tests that read a result need both calls in that order. Objects
 * captured by reference are declared before the work that uses them, because they must outlive it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

// Writes through pointers because the caller checks the values after the coroutine has been
// resumed by a later step.
Task<> AwaitOnWorker(WorkerPool& pool, std::thread::id* resumedOn, int* result) {
    *result = co_await pool.RunAsync([] { return 6 * 7; });
    *resumedOn = std::this_thread::get_id();
}

TEST(WorkerPool, RunsWorkOffTheMainThreadAndResumesOnItAtTheNextFrame) {
    Testing::TestWorld world;
    WorkerPool& pool = world.world().Service<WorkerPool>();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because a worker writes it and the main thread reads it.
    std::atomic<bool> ranOnWorker{false};
    Task<> job =
        pool.RunAsync([&ranOnWorker, mainThread] { ranOnWorker = std::this_thread::get_id() != mainThread; });
    std::thread::id resumedOn;
    int result = 0;
    Task<> awaiting = AwaitOnWorker(pool, &resumedOn, &result);
    pool.WaitIdle();
    // The job is done by now, but its outcome only waits in the dispatcher, so the awaiting
    // coroutine must not have moved on.
    EXPECT_FALSE(awaiting.IsCompleted()) << "results come back through the dispatcher";
    world.Step();
    EXPECT_TRUE(job.IsCompletedSuccessfully());
    EXPECT_TRUE(ranOnWorker);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(resumedOn, mainThread);
}

TEST(WorkerPool, FailuresReachTheAwaiterAndEveryJobCompletes) {
    Testing::TestWorld world;
    WorkerPool& pool = world.world().Service<WorkerPool>();
    // The exception is caught on the worker and handed over, so it surfaces at GetResult and the
    // worker goes on with the other jobs.
    Task<int> failing = pool.RunAsync([]() -> int { throw std::runtime_error("disk full"); });
    std::vector<Task<int>> squares;
    for (int i = 0; i < 100; ++i) squares.push_back(pool.RunAsync([i] { return i * i; }));
    pool.WaitIdle();
    world.Step();
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
    long sum = 0;
    for (const Task<int>& square : squares) sum += square.GetResult();
    // The squares of 0 to 99 add up to 99 * 100 * 199 / 6 = 328350, so a lost or repeated job
    // would almost surely change the sum.
    EXPECT_EQ(sum, 328350);
}

// Records the thread that releases the last copy of what a job holds.
struct ReleasedOn {
    explicit ReleasedOn(std::thread::id* thread) : _thread(thread) {}
    ~ReleasedOn() { *_thread = std::this_thread::get_id(); }
    // Not copyable, so the destructor's report comes from the one object and not from a temporary
    // copy.
    ReleasedOn(const ReleasedOn&) = delete;
    ReleasedOn& operator=(const ReleasedOn&) = delete;
    std::thread::id* _thread;
};

TEST(WorkerPool, WhatTheWorkHoldsIsReleasedOnTheMainThread) {
    Testing::TestWorld world;
    WorkerPool& pool = world.world().Service<WorkerPool>();
    // A linked token whose source is dropped while the work runs: releasing its state unlinks it
    // from the parent's registrations, which belong to the main thread.
    CancellationTokenSource parent;
    auto linked = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({parent.token()}));
    std::thread::id releasedOn;
    // The shared probe dies with the last copy of the lambda, and so records which thread released
    // the work and the token in it.
    Task<bool> job =
        pool.RunAsync([token = linked->token(), probe = std::make_shared<ReleasedOn>(&releasedOn)] {
            return token.IsCancellationRequested();
        });
    linked.reset();
    pool.WaitIdle();
    world.Step();
    EXPECT_FALSE(job.GetResult());
    EXPECT_EQ(releasedOn, std::this_thread::get_id());
    // Cancelling the parent afterwards must find no leftover registration of the released linked
    // state.
    parent.Cancel();
}

TEST(WorkerPool, EndingTheWorldRunsTheJobsStillQueued) {
    std::atomic<int> done{0};
    {
        Testing::TestWorld world;
        WorkerPool& pool = world.world().Service<WorkerPool>();
        for (int i = 0; i < 50; ++i) pool.Submit([&done] { ++done; });
        // No frame is stepped after this, so the world ends with a hand-off that nobody awaits.
        pool.RunAsync([] { return 1; }).Forget();
    }
    EXPECT_EQ(done, 50);
}

TEST(MainThreadDispatcher, RunsPostedWorkInOrderAtTheNextDrain) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    MainThreadDispatcher& dispatcher = world.world().Service<MainThreadDispatcher>();
    std::vector<int> order;
    dispatcher.Post([&order] { order.push_back(1); });
    dispatcher.Post([] { throw std::runtime_error("posted work failed"); });
    std::thread poster([&dispatcher, &order] { dispatcher.Post([&order] { order.push_back(2); }); });
    // Joining first fixes the order: the thread's post is queued behind the two made here.
    poster.join();
    EXPECT_TRUE(order.empty());
    world.Step();
    // The throwing entry between the two is logged and must not keep the later one from running.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "posted work failed"), 1);
}

}  // namespace
}  // namespace Engine::Async
