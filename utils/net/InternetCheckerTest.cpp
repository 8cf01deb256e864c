/*
 * Runs InternetChecker against a loopback HTTP server while the tests step frames by hand. The
 * fixture answers /probe with 500 until a test changes it, so a wait stays in progress by default.
 * The count of requests in the server's journal is the main evidence of whether a probe was sent,
 * shared or held back.
 */
#include "utils/net/InternetChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/testing/LoopbackTest.h"

namespace Utils::InternetConnection {
namespace {

using namespace std::chrono_literals;
using Engine::Async::Task;
using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;
using Engine::Testing::ScriptedAnswer;

class InternetCheckerTest : public Engine::Testing::LoopbackTest {
protected:
    InternetCheckerTest() { Answer(500); }
    void Answer(int status) { _server->Answer("/probe", ScriptedAnswer{status, {}, ""}); }

    // The server belongs to the base class, so it is already running when this initializer asks
    // for its address.
    InternetChecker _checker{_server->Url("/probe")};
};

TEST_F(InternetCheckerTest, AProbeSucceedsOnlyOnStatus200) {
    // The status is a good one, but it comes after 1.5 s, past the probe's time-out of 1 s.
    _server->Answer("/slow", ScriptedAnswer{200, {}, "", "text/plain", 1500ms});
    struct Case {
        const char* name;
        int status;
        const char* path;
        bool connected;
    } cases[] = {{"200, empty body", 200, "/probe", true},
                 {"204", 204, "/probe", false},
                 {"404", 404, "/probe", false},
                 {"500", 500, "/probe", false},
                 {"time-out", 200, "/slow", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.status);
        InternetChecker checker(_server->Url(c.path));
        Task<bool> probe = checker.CheckConnectionAsync();
        RunUntilDone(probe);
        EXPECT_EQ(probe.GetResult(), c.connected);
    }
}

TEST_F(InternetCheckerTest, AnUnreachableNetworkSendsNothing) {
    Reachability::SetForTesting(NetworkReachability::NotReachable);
    EXPECT_FALSE(_checker.IsNetworkReachable());
    Task<bool> probe = _checker.CheckConnectionAsync();
    // Complete before any frame is stepped, since the check returns without making a request.
    ASSERT_TRUE(probe.IsCompleted());
    EXPECT_FALSE(probe.GetResult());
    _world.Step();
    EXPECT_TRUE(_server->journal().empty());

    Reachability::SetForTesting(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(_checker.IsNetworkReachable());
    EXPECT_FALSE(_checker.IsLocalAreaNetwork());
}

TEST_F(InternetCheckerTest, WaitersShareOneProbeEveryTenSeconds) {
    Task<> first = _checker.AwaitConnectionAsync();
    Task<> second = _checker.AwaitConnectionAsync();
    RunUntilRequests(1);
    // 9.5 s stays short of the 10 s delay; the 0.75 s stepped later brings the total to 10.25 s
    // and lets the second probe out.
    StepGameSeconds(9.5f);
    EXPECT_EQ(_server->journal().size(), 1u) << "one probe for both, none before the delay is over";

    Answer(200);
    StepGameSeconds(0.75f);
    RunUntilDone(first);
    EXPECT_TRUE(second.IsCompleted()) << "both resume after the same probe";
    EXPECT_EQ(_server->journal().size(), 2u);

    Task<> again = _checker.AwaitConnectionAsync();
    RunUntilDone(again);
    EXPECT_EQ(_server->journal().size(), 3u) << "a wait after a completed one probes anew, without delay";
}

// The second wait begins as the first one completes. If it joined the finished wait, the journal
// would show one request instead of two.
Task<> WaitTwice(InternetChecker& checker) {
    co_await checker.AwaitConnectionAsync();
    co_await checker.AwaitConnectionAsync();
}

TEST_F(InternetCheckerTest, AWaiterThatWaitsAgainGetsAFreshProbe) {
    Answer(200);
    Task<> twice = WaitTwice(_checker);
    RunUntilDone(twice);
    EXPECT_EQ(_server->journal().size(), 2u);
}

TEST_F(InternetCheckerTest, TheDelayCountsScaledTime) {
    Task<> waiting = _checker.AwaitConnectionAsync();
    RunUntilRequests(1);
    Engine::Time::SetTimeScale(0.f);
    // 60 steps of 0.25 s make 15 s of frame time, more than the delay, yet at scale 0 none of it
    // counts.
    for (int i = 0; i < 60; ++i) _world.Step(0.25f);
    EXPECT_EQ(_server->journal().size(), 1u) << "no game time passed";
    Engine::Time::SetTimeScale(1.f);
    StepGameSeconds(10.25f);
    RunUntilRequests(2);
    // The server still answers 500, so the second probe fails and the wait goes on.
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST_F(InternetCheckerTest, DisposingEndsTheProbeLoop) {
    auto checker = std::make_unique<InternetChecker>(_server->Url("/probe"));
    Task<> waiting = checker->AwaitConnectionAsync();
    RunUntilRequests(1);
    StepGameSeconds(1.f);
    checker.reset();  // in the middle of the delay
    EXPECT_TRUE(waiting.IsCanceled());
    Answer(200);
    // About 9 s of the delay were left, so 12 s would be enough for a surviving loop to probe
    // again.
    StepGameSeconds(12.f);
    EXPECT_EQ(_server->journal().size(), 1u) << "no probe after the checker is gone";

    InternetChecker disposed(_server->Url("/probe"));
    disposed.Dispose();
    EXPECT_TRUE(disposed.AwaitConnectionAsync().IsCanceled());
    // No frames are needed before GetResult, because a disposed checker answers at once. A check
    // gives false where a wait is cancelled.
    EXPECT_FALSE(disposed.CheckConnectionAsync().GetResult());
}

}  // namespace
}  // namespace Utils::InternetConnection
