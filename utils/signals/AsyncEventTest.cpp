/*
 * Checks the delivery rules of AsyncEvent: order, failing and empty handlers, the ways a
 * subscription ends, awaitable handlers, and changes made during a delivery. Handlers append to
 * `_calls`, which is compared with the expected sequence, while failures are counted in the
 * captured log because Invoke does not pass them on to its caller. Tests with waiting handlers
 * step the world, since those handlers go on only in the frame loop.
 */
#include "utils/signals/AsyncEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Waits.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Reactive {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::CancellationTokenSource;
using Engine::Async::Task;

class AsyncEventTest : public ::testing::Test {
protected:
    // Declared before `_world`, so it is destroyed after it and outlives the world's teardown.
    Engine::Testing::LogCapture _log;
    Engine::Testing::TestWorld _world;
    std::vector<std::string> _calls;
};

TEST_F(AsyncEventTest, DeliversInSubscriptionOrderForEveryArity) {
    AsyncEvent<> none;
    AsyncEvent<int> one;
    AsyncEvent<int, std::string> two;
    none.Subscribe([&] { _calls.push_back("A"); });
    none.Subscribe([&] { _calls.push_back("B"); });
    one.Subscribe([&](int v) { _calls.push_back("A" + std::to_string(v)); });
    one.Subscribe([&](int v) { _calls.push_back("B" + std::to_string(v)); });
    two.Subscribe([&](int v, std::string s) { _calls.push_back(s + std::to_string(v)); });

    none.Invoke();
    none.Invoke();
    one.Invoke(5);
    one.Invoke(5);
    two.Invoke(2, "x");
    EXPECT_EQ(_calls, (std::vector<std::string>{"A", "B", "A", "B", "A5", "B5", "A5", "B5", "x2"}))
        << "every Invoke notifies, also with an equal value";
}

TEST_F(AsyncEventTest, LaterSubscribersMissEarlierValues) {
    AsyncEvent<int> event;
    // Nobody is subscribed yet; the value is not stored for the handler added next.
    event.Invoke(1);
    event.Subscribe([&](int v) { _calls.push_back(std::to_string(v)); });
    event.Invoke(2);
    EXPECT_EQ(_calls, std::vector<std::string>{"2"});
}

TEST_F(AsyncEventTest, AFailingHandlerIsLoggedAndStaysSubscribed) {
    AsyncEvent<int> event;
    event.Subscribe([&](int) {
        _calls.push_back("failing");
        // Must neither escape from Invoke nor keep the next handler from running, and the second
        // Invoke has to reach this handler again.
        throw std::runtime_error("handler broke");
    });
    event.Subscribe([&](int) { _calls.push_back("next"); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(_calls, (std::vector<std::string>{"failing", "next", "failing", "next"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "handler broke"), 2) << _log.Dump();
}

TEST_F(AsyncEventTest, AnEmptyHandlerIsSkippedOnlyByTheTwoArgumentEvent) {
    AsyncEvent<int> one;
    AsyncEvent<int, std::string> two;
    // Calling an empty std::function throws std::bad_function_call, which is logged like any
    // handler failure.
    one.Subscribe(AsyncEvent<int>::Action());
    one.Subscribe([&](int) { _calls.push_back("after the empty one"); });
    two.Subscribe(AsyncEvent<int, std::string>::Action());
    one.Invoke(1);
    two.Invoke(1, "x");
    EXPECT_EQ(_calls, (std::vector<std::string>{"after the empty one"}));
    // Exactly one failure shows both halves: the one-argument event reported its empty handler,
    // the two-argument event passed over its own.
    EXPECT_EQ(_log.failureCount(), 1) << "the one-argument event's empty handler failed: " << _log.Dump();
}

TEST_F(AsyncEventTest, SubscriptionsEndByDisposeByTokenAndWithTheEvent) {
    AsyncEvent<int> event;
    CancellationTokenSource source;
    AsyncEventSubscription a = event.Subscribe([&](int) { _calls.push_back("A"); });
    event.Subscribe([&](int) { _calls.push_back("B"); }, source.token());
    // The returned subscription is dropped without Dispose, which leaves the handler subscribed.
    event.Subscribe([&](int) { _calls.push_back("C"); });

    a.Dispose();
    // Repeating Dispose has no further effect; in particular B and C stay subscribed.
    a.Dispose();
    event.Invoke(1);
    source.Cancel();
    event.Invoke(2);
    event.Dispose();
    event.Invoke(3);
    // The first Invoke reaches B and C, the second only C as B's token is cancelled, and the third
    // no one.
    EXPECT_EQ(_calls, (std::vector<std::string>{"B", "C", "C"}));

    CancellationTokenSource canceled;
    canceled.Cancel();
    AsyncEvent<> other;
    // A token cancelled before the call means the handler never runs, not even once.
    other.Subscribe([&] { _calls.push_back("never"); }, canceled.token());
    other.Invoke();
    EXPECT_EQ(_calls.size(), 3u);
}

TEST_F(AsyncEventTest, AwaitableHandlersAreStartedNotAwaited) {
    AsyncEvent<int> event;
    std::vector<CancellationToken> tokens;
    int finished = 0;
    // Without a token argument the handler receives the subscription's own token, which Dispose
    // cancels.
    AsyncEventSubscription subscription =
        event.SubscribeAwait([&](int seconds, CancellationToken token) -> Task<> {
            tokens.push_back(token);
            co_await Engine::Async::Delay(static_cast<float>(seconds), token);
            ++finished;
        });

    event.Invoke(1);
    event.Invoke(1);
    // Both runs reached their first wait inside Invoke, before any frame was stepped.
    EXPECT_EQ(tokens.size(), 2u) << "a second run starts while the first waits";
    _world.StepSeconds(1.1f);
    EXPECT_EQ(finished, 2);

    event.Invoke(1);
    // Cancels the third run while it waits in Delay, so it never gets to the increment and
    // `finished` stays 2.
    subscription.Dispose();
    EXPECT_TRUE(tokens.back().IsCancellationRequested()) << "a running handler is told through its token";
    _world.StepSeconds(1.1f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(_log.failureCount(), 0) << "a cancelled handler is not reported: " << _log.Dump();
}

TEST_F(AsyncEventTest, AwaitableHandlerFailuresAreLoggedWhenTheyHappen) {
    AsyncEvent<> event;
    CancellationTokenSource source;
    event.SubscribeAwait(
        [&](CancellationToken token) -> Task<> {
            // With a token passed to SubscribeAwait, the handler gets that very token and not one
            // owned by the subscription.
            EXPECT_EQ(token, source.token()) << "the given token is handed on";
            co_await Engine::Async::NextFrame();
            throw std::runtime_error("late failure");
        },
        source.token());
    event.Invoke();
    // The handler is still suspended at NextFrame; the step below resumes it, and only then does
    // it throw.
    EXPECT_EQ(_log.failureCount(), 0);
    _world.Step();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "late failure"), 1) << _log.Dump();
}

TEST_F(AsyncEventTest, ANestedInvokeReachesNoOneAndFailsTheHandler) {
    AsyncEvent<int> event;
    event.Subscribe([&](int v) {
        _calls.push_back("outer" + std::to_string(v));
        // The nested Invoke throws into this handler, whose failure is logged; no "outer2"
        // appears, and the second handler still receives 1.
        if (v == 1) event.Invoke(2);
    });
    event.Subscribe([&](int v) {
        _calls.push_back("second" + std::to_string(v));
        // Adds one more subscription at each delivery, and each misses the delivery that created
        // it.
        event.Subscribe([&](int w) { _calls.push_back("joined" + std::to_string(w)); });
    });
    event.Invoke(1);
    EXPECT_EQ(_calls, (std::vector<std::string>{"outer1", "second1"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "[AsyncEvent]"), 1) << _log.Dump();

    _calls.clear();
    event.Invoke(3);
    // Only the handler added during Invoke(1) reports 3; the one added during this delivery would
    // hear the next.
    EXPECT_EQ(_calls, (std::vector<std::string>{"outer3", "second3", "joined3"}))
        << "joined after the delivery";
}

TEST_F(AsyncEventTest, AHandlerMayEndLaterSubscriptionsOfTheSameDelivery) {
    AsyncEvent<> event;
    // Declared ahead of the first handler, which captures it by reference, and assigned before
    // Invoke runs that handler.
    AsyncEventSubscription second;
    event.Subscribe([&] {
        _calls.push_back("first");
        second.Dispose();
    });
    second = event.Subscribe([&] { _calls.push_back("second"); });
    event.Invoke();
    // The second handler was subscribed when the delivery began, yet ending it before its turn is
    // enough to keep it from running.
    EXPECT_EQ(_calls, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace Utils::Reactive
