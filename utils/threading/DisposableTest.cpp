/*
 * Checks that both disposable bases refuse a second disposal, and that disposing a service ends
 * its waiting operations. Two small subclasses stand in for real users, so the exception's object
 * name can be matched against the concrete class rather than the base.
 */
#include "utils/threading/DisposableWithCts.h"

#include <gtest/gtest.h>

#include "engine/async/ObjectDisposedException.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Threading {
namespace {

using Engine::Async::ObjectDisposedException;

class Connection : public Disposable {};

class Downloader : public DisposableWithCts {
public:
    Engine::Async::Task<> WaitAsync() { co_await Engine::Async::Delay(10.f, Token()); }
    void WatchCancellation() {
        Token().Register([this] { disposedWhenCanceled = IsDisposed(); });
    }
    // Exposes the protected Token() so that the test can provoke its failure after disposal.
    Engine::Async::CancellationToken ReadToken() const { return Token(); }

    bool disposedWhenCanceled = false;
};

template <class Body>
void ExpectDisposedError(Body body, const std::string& className) {
    try {
        body();
        // Reached only if the body returned normally; any other exception type escapes the helper
        // and fails the test.
        ADD_FAILURE() << "no ObjectDisposedException";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.objectName(), className);
    }
}

TEST(Disposable, DisposesOnceAndRefusesASecondTime) {
    Connection connection;
    EXPECT_FALSE(connection.IsDisposed());
    connection.Dispose();
    EXPECT_TRUE(connection.IsDisposed());
    ExpectDisposedError([&] { connection.Dispose(); }, "Connection");
    EXPECT_TRUE(connection.IsDisposed());
}

TEST(DisposableWithCts, DisposeCancelsEveryOperationOfTheService) {
    Engine::Testing::TestWorld world;
    Downloader downloader;
    Engine::Async::Task<> waiting = downloader.WaitAsync();
    downloader.WatchCancellation();
    world.Step();
    // One step leaves the delay unfinished, so the completion seen below comes from Dispose.
    EXPECT_FALSE(waiting.IsCompleted());

    downloader.Dispose();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(downloader.disposedWhenCanceled) << "callbacks already see the object disposed";
    EXPECT_THROW(downloader.ReadToken(), ObjectDisposedException) << "the source is released";
    ExpectDisposedError([&] { downloader.Dispose(); }, "Downloader");
}

}  // namespace
}  // namespace Utils::Threading
