/*
 * Checks sources, tokens and registrations through their public calls: callback order, disposal,
 * linking and failing callbacks. Callbacks run inside Cancel or Register, so the tests can compare
 * results right after those calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/ObjectDisposedException.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/testing/LogCapture.h"

namespace Engine::Async {
namespace {

TEST(CancellationTokenSource, RegistrationsRunOnceInOrderAndDisposedOnesNever) {
    CancellationTokenSource source;
    CancellationToken token = source.token();
    std::vector<std::string> calls;
    // The returned handle is dropped at once; the callback must stay registered all the same, as
    // the expected list below shows.
    token.Register([&] { calls.push_back("first"); });
    CancellationTokenRegistration removed = token.Register([&] { calls.push_back("removed"); });
    token.Register([&] { calls.push_back("third"); });
    removed.Dispose();
    // Repeating Dispose must be harmless and must not remove another registration.
    removed.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // Were the callbacks kept after the first Cancel, this one would add "first" and "third"
    // again.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late") << "a registration on a cancelled token runs at once";
}

TEST(CancellationTokenSource, AThrowingRegistrationIsLoggedAndTheOthersStillRun) {
    Testing::LogCapture log;
    CancellationTokenSource source;
    int ran = 0;
    // The failing callback is registered first, so `ran` reaches 1 only if the exception does not
    // stop the ones after it.
    source.token().Register([] { throw std::runtime_error("callback failed"); });
    source.token().Register([&] { ++ran; });
    source.Cancel();
    EXPECT_EQ(ran, 1);
    // Counted before the late registration below, whose message contains the same words.
    EXPECT_EQ(log.Count(LogLevel::Exception, "callback failed"), 1);

    // Registered after the cancellation: it runs at once, and a failure is logged the same way.
    EXPECT_NO_THROW(source.token().Register([] { throw std::runtime_error("late callback failed"); }));
    EXPECT_EQ(log.Count(LogLevel::Exception, "late callback failed"), 1);
}

TEST(CancellationTokenSource, LinkedSourcesFollowTheirParentsUntilDisposed) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({a.token(), b.token()});
    int ran = 0;
    linked.token().Register([&] { ++ran; });
    // Cancelling the second parent shows that any one parent is enough, and that the other parent
    // is not affected.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_EQ(ran, 1);

    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({a.token()});
    child.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested()) << "cancelling a linked source leaves its parents alone";

    CancellationTokenSource disposed = CancellationTokenSource::CreateLinkedTokenSource({a.token()});
    // The token has to be taken before Dispose, since token() throws afterwards.
    CancellationToken kept = disposed.token();
    disposed.Dispose();
    // `a` had to stay uncancelled until here, because the linked sources above were made from its
    // live token.
    a.Cancel();
    EXPECT_FALSE(kept.IsCancellationRequested());

    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({b.token()}).IsCancellationRequested())
        << "linked to an already cancelled token";
    // A parent that can never cancel must be accepted and leave the linked source uncancelled.
    EXPECT_FALSE(CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None()})
                     .IsCancellationRequested());
}

TEST(CancellationTokenSource, ReadingTheTokenOfADisposedSourceFails) {
    CancellationTokenSource source;
    CancellationToken before = source.token();
    // Cancelled before it is disposed, so the checks below show that Dispose does not reset the
    // state.
    source.Cancel();
    source.Dispose();
    source.Dispose();
    EXPECT_TRUE(source.IsDisposed());
    EXPECT_THROW((void)source.token(), ObjectDisposedException);
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_TRUE(before.IsCancellationRequested()) << "a token taken before keeps its state";
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationToken, NoneNeverCancels) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    // Register on a token without state gives an empty handle, and disposing that must do nothing.
    none.Register([&] { ran = true; }).Dispose();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(none == CancellationToken());
}

}  // namespace
}  // namespace Engine::Async
