/*
 * Runs WhenAll and WhenAny over inputs that end on known frames. Two helper coroutines count
 * frames with NextFrame(), so the order in which their tasks end follows from the numbers passed.
 * The tests that wait step a TestWorld by hand and look at the combined task between steps. Where
 * a losing task may fail after the wait has ended, a LogCapture shows that the failure went
 * unreported.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

// One wait per loop turn: ValueAfter(3, 1) is still pending after two steps and ends in the third.
Task<int> ValueAfter(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

// `message` is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle by the time of the throw.
Task<int> FailAfter(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error(message);
}

// The inputs end in reverse order: the third is complete from the start, the second ends in frame
// 1 and the first in frame 3. The results must still come out by position.
TEST(WhenAll, CollectsResultsInOrderOnceAllHaveCompleted) {
    Testing::TestWorld world;
    Task<std::vector<int>> all =
        WhenAll(std::vector<Task<int>>{ValueAfter(3, 1), ValueAfter(1, 2), Task<int>::FromResult(3)});
    world.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    world.Step();
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));
    // With no input left to arrive, the wait must be complete before any frame is stepped.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST(WhenAll, TheFirstFailureEndsTheWaitAndLaterFailuresAreNotReported) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    // The argument types differ, so the variadic overload turns each into a Task<> and the int
    // values are dropped.
    Task<> all = WhenAll(ValueAfter(5, 1), FailAfter(2, "first"), FailAfter(3, "second"), Delay(1.f));
    world.StepFrames(2);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(
        {
            try {
                all.GetResult();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "first");
                // Rethrown so that EXPECT_THROW sees the exception too; a swallowed one would fail
                // the test.
                throw;
            }
        },
        std::runtime_error);
    // Long enough for "second" to fail in frame 3, after the wait has already ended.
    world.StepFrames(60);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST(WhenAll, ACancelledInputCancelsTheWait) {
    Testing::TestWorld world;
    TaskCompletionSource<> pending;
    // The first input never completes, so only the cancelled one can end the wait.
    Task<> all = WhenAll(pending.task(), Task<>::FromCanceled());
    EXPECT_TRUE(all.IsCanceled());
}

TEST(WhenAny, TellsWhichTaskFinishedFirst) {
    Testing::TestWorld world;
    TaskCompletionSource<> never;
    Task<std::size_t> any = WhenAny(never.task(), ValueAfter(4, 0), Delay(2 / 60.f));
    // The delay of two sixtieths of a second has ended by frame 3, while ValueAfter(4, 0) still
    // needs a fourth, so index 2 wins.
    world.StepFrames(1);
    EXPECT_FALSE(any.IsCompleted());
    world.StepFrames(2);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.GetResult(), 2u);

    Task<std::size_t> completed =
        WhenAny(ValueAfter(1, 0), Task<int>::FromResult(1), Task<int>::FromResult(2));
    EXPECT_EQ(completed.GetResult(), 1u) << "of several completed tasks the first in order wins";
}

TEST(WhenAny, AFailedWinnerFailsTheWaitAndAnEmptyListIsAnError) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    Task<std::size_t> any = WhenAny(FailAfter(1, "lost"), ValueAfter(2, 0));
    world.StepFrames(3);
    EXPECT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.GetResult(), std::runtime_error);
    // The call itself does not throw: the error sits in the returned task until GetResult.
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}).GetResult(), std::invalid_argument);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

}  // namespace
}  // namespace Engine::Async
