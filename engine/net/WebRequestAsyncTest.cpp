/*
 * Drives awaited requests against a loopback HTTP server and checks how each kind of ending
 * reaches the awaiting coroutine: as a value, a WebRequestException or a cancellation. Transfers
 * move only while the test steps the world, so a test either runs frames until its task ends, or
 * steps a few and then cancels or destroys the request. Fetch flattens the three endings into one
 * string, which lets a test compare outcomes without handling exceptions.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/net/WebRequestException.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Net {
namespace {

using namespace std::chrono_literals;
using Testing::ScriptedAnswer;

// What the awaiting caller saw: "ok:<body>", "error:<message>|<code>" or "canceled".
Async::Task<std::string> Fetch(WebRequest* request, Async::CancellationToken token) {
    try {
        co_await request->SendAsync(token);
        co_return "ok:" + request->text();
    } catch (const WebRequestException& error) {
        co_return "error:" + std::string(error.what()) + "|" + std::to_string(error.responseCode());
    } catch (const Async::OperationCanceledException&) {
        // Must not touch `request` here: it may have been destroyed, which is one of the ways to
        // reach this branch.
        co_return "canceled";
    }
}

class WebRequestAsyncTest : public ::testing::Test {
protected:
    WebRequestAsyncTest() : _server(Testing::LoopbackServer::StartHttp()) {
        _server->Answer("/ok", ScriptedAnswer{200, {}, "{\"X\":1}"});
        _server->Answer("/missing", ScriptedAnswer{404, {{"X-Reason", "gone"}}, "<html>gone</html>"});
        _server->Answer("/empty-error", ScriptedAnswer{500, {}, ""});
        // Answers long after the few frames a test steps, so the transfer is still in flight when
        // it is cancelled or destroyed.
        _server->Answer("/slow", ScriptedAnswer{200, {}, "late", "text/plain", 5000ms});
    }

    // Steps frames, waiting on the sockets in between, until the task ends; bounded.
    template <class T>
    void RunUntilDone(const Async::Task<T>& task) {
        // Real time bounds the loop, not a frame count, because a frame may pass without any
        // socket activity; the 20 ms wait keeps the loop from spinning.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            _world.Step();
            WebRequestEngine::Current().WaitForActivity(20);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the await did not end in time";
    }

    Testing::TestWorld _world;
    std::unique_ptr<Testing::LoopbackServer> _server;
};

TEST_F(WebRequestAsyncTest, AwaitYieldsOrThrowsTheWebRequestError) {
    struct Case {
        const char* path;
        const char* outcome;
    } cases[] = {
        {"/ok", "ok:{\"X\":1}"},
        {"/missing", "error:HTTP/1.1 404 Not Found\n<html>gone</html>|404"},
        {"/empty-error", "error:HTTP/1.1 500 Internal Server Error|500"},
    };
    // The 500 has no body, so its message ends without the line feed that joins error and body in
    // the 404 case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(_server->Url(c.path));
        auto task = Fetch(request.get(), {});
        RunUntilDone(task);
        EXPECT_EQ(task.GetResult(), c.outcome);
    }
}

TEST_F(WebRequestAsyncTest, ErrorCarriesKindCodeBodyAndHeaders) {
    auto request = WebRequest::Get(_server->Url("/missing"));
    auto task = request->SendAsync();
    RunUntilDone(task);
    try {
        // GetResult rethrows what ended the task; the exception carries its own copies of the
        // request's data.
        task.GetResult();
        FAIL() << "expected a WebRequestException";
    } catch (const WebRequestException& error) {
        EXPECT_EQ(error.result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(error.responseCode(), 404);
        EXPECT_EQ(error.text(), "<html>gone</html>");
        EXPECT_EQ(error.error(), "HTTP/1.1 404 Not Found");
        bool found = false;
        for (const auto& [name, value] : error.responseHeaders()) found = found || (name == "X-Reason" && value == "gone");
        EXPECT_TRUE(found);
    }
}

TEST_F(WebRequestAsyncTest, CancelledTokenAbortsTheTransferAndEndsTheAwaitCancelled) {
    Async::CancellationTokenSource source;
    auto request = WebRequest::Get(_server->Url("/slow"));
    auto task = Fetch(request.get(), source.token());
    for (int i = 0; i < 5; ++i) _world.Step();
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // No frame runs between Cancel and this check: cancelling aborts the transfer and resumes the
    // coroutine inside the call.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "canceled");
    EXPECT_EQ(request->failure(), WebFailure::Aborted);
    EXPECT_EQ(WebRequestEngine::Current().inFlight(), 0u);

    auto early = WebRequest::Get(_server->Url("/ok"));
    auto never = Fetch(early.get(), source.token());  // already cancelled: nothing is sent
    // Read without a single step: with the source already cancelled, the await ends during the
    // call to Fetch.
    EXPECT_EQ(never.GetResult(), "canceled");
    EXPECT_EQ(WebRequestEngine::Current().inFlight(), 0u);
}

TEST_F(WebRequestAsyncTest, RequestDestroyedWhileAwaitedEndsTheAwaitCancelled) {
    Async::CancellationTokenSource source;
    auto request = WebRequest::Get(_server->Url("/slow"));
    auto task = Fetch(request.get(), source.token());
    _world.Step();
    request.reset();
    // Destroying the request ends the await by itself, so the task is complete without another
    // frame.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "canceled");
    source.Cancel();  // the registration went with the request
}

}  // namespace
}  // namespace Engine::Net
