/*
 * Checks how a task's result, failure or cancellation reaches those who await it, and what is
 * logged when nobody does. Small coroutines take a task as input and turn its outcome into a value
 * or a text that the test can compare. Outcomes come from ready-made tasks, from a completion
 * source that resumes its awaiters inside the completing call, or from stepping the world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

// co_await binds tighter than +, so 1 is added to the awaited result.
Task<int> AddOne(Task<int> input) {
    co_return co_await input + 1;
}

Task<> Record(Task<int> input, std::vector<std::string>* log, std::string name) {
    const int value = co_await input;
    log->push_back(name + "=" + std::to_string(value));
}

TEST(Task, StartsEagerlyAndCompletesSynchronouslyWithoutWaits) {
    Testing::TestWorld world;
    // The input is already completed, so the await does not suspend and the result is there when
    // the call returns, with no frame stepped.
    Task<int> task = AddOne(Task<int>::FromResult(41));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 42);
}

TEST(Task, ATaskAwaitedByThreeCoroutinesResumesAllThreeInOrder) {
    Testing::TestWorld world;
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<> a = Record(source.task(), &log, "a");
    Task<> b = Record(source.task(), &log, "b");
    Task<> c = Record(source.task(), &log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.TrySetResult(7));
    // The second completion is refused and the stored 7 stays, as the late awaiter below confirms.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(log, (std::vector<std::string>{"a=7", "b=7", "c=7"}));
    // Awaiting after completion yields the same result.
    Task<> late = Record(source.task(), &log, "late");
    EXPECT_EQ(log.back(), "late=7");
    EXPECT_TRUE(a.IsCompletedSuccessfully() && b.IsCompletedSuccessfully() && c.IsCompletedSuccessfully());
}

Task<int> Throws() {
    throw std::runtime_error("boom");
    // Never reached, but its co_return makes this function a coroutine. The exception is therefore
    // stored in the task instead of leaving the call.
    co_return 0;
}

// The cancellation handler comes first, so a cancelled input gives "canceled" and not a "failed: "
// text.
Task<std::string> Catch(Task<int> input) {
    try {
        co_await input;
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    } catch (const std::exception& e) {
        co_return std::string("failed: ") + e.what();
    }
    co_return "ok";
}

TEST(Task, FailuresAndCancellationTravelThroughAwait) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    EXPECT_EQ(Catch(Throws()).GetResult(), "failed: boom");
    EXPECT_EQ(Catch(Task<int>::FromCanceled()).GetResult(), "canceled");

    TaskCompletionSource<int> source;
    Task<std::string> waiting = Catch(source.task());
    source.TrySetException(std::make_exception_ptr(std::logic_error("late")));
    EXPECT_EQ(waiting.GetResult(), "failed: late");
    // Awaiting a failed task counts as observing it, so none of the failures above may be logged.
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST(Task, DefaultTaskIsCompleted) {
    Task<> none;
    Task<int> zero;
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    // A default task has no shared state; GetResult() returns a value-initialised int for it.
    EXPECT_EQ(zero.GetResult(), 0);
}

TEST(Task, AbandonedCompletionSourceEndsItsAwaitersCanceled) {
    Testing::TestWorld world;
    Task<std::string> waiting;
    {
        // The only source handle dies with this block while the task is pending, which cancels the
        // task and resumes Catch.
        TaskCompletionSource<int> source;
        waiting = Catch(source.task());
        EXPECT_FALSE(waiting.IsCompleted());
    }
    EXPECT_EQ(waiting.GetResult(), "canceled");
}

}  // namespace
}  // namespace Engine::Async

namespace Engine::Async {
namespace {

// Failing after a wait means the caller has already dropped its handle when the exception is
// thrown.
Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("lost failure");
}

Task<> CancelNextFrame() {
    co_await NextFrame();
    throw OperationCanceledException();
}

// The await observes the failure and the handler swallows it, so neither the inner nor the outer
// task has anything to report.
Task<> Observe(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
    }
}

TEST(Task, UnobservedFailuresAreLoggedOnceAndCancellationNever) {
    struct Case {
        const char* name;
        void (*start)();
        int errors;
    } cases[] = {
        {"Forget of a failing task", [] { FailNextFrame().Forget(); }, 1},
        {"Forget of a task that already failed",
         [] { Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))).Forget(); }, 1},
        {"Forget of a cancelled task", [] { CancelNextFrame().Forget(); }, 0},
        {"a failure observed by an await", [] { Observe(FailNextFrame()).Forget(); }, 0},
        {"a failing task dropped without Forget", [] { (void)FailNextFrame(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        Testing::LogCapture log;
        c.start();
        // The waits resume in frame 1; the second frame would reveal a failure that is logged
        // again.
        world.StepFrames(2);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << log.Dump();
        EXPECT_EQ(log.Count(LogLevel::Exception), 0) << log.Dump();
        if (c.errors > 0) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(log.entries().front().message.rfind("[Async] Unobserved task failure: ", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace Engine::Async
