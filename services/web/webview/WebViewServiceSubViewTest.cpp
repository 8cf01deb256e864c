/*
 * Drives the sub view and its auth check from end to end: page messages open the view, a loopback
 * server plays the auth endpoint and the fake web view counts shows and dismissals. The check for
 * "sv1" answers 404 at first, so polling goes on until a test changes the answer or the time limit
 * passes. Game time is stepped while requests use real sockets, so most tests compare request
 * counts before and after a step instead of expecting exact numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/web/SafeBrowsing.h"
#include "engine/web/WebView.h"
#include "services/web/webview/WebViewService.h"
#include "services/web/webview/WebViewServiceFixture.h"

namespace External::WV::WebView {
namespace {

using Engine::Testing::LoopbackServer;
using Engine::Testing::ScriptedAnswer;
using Engine::Text::JsonNode;

constexpr const char* kSignIn = "https://accounts.curova.invalid/sign-in";

ScriptedAnswer Status(int status) {
    ScriptedAnswer answer;
    answer.status = status;
    // The body differs only for readability; the service decides by the status code.
    answer.body = status == 200 ? "done" : "waiting";
    return answer;
}

// The page's service over a configuration whose auth check is a loopback server's "/auth/".
class SubViewTest : public Testing::WebViewServiceFixture {
protected:
    SubViewTest() {
        // The server is a member and therefore already running here, so its address can be written
        // into the configuration. The files must exist before the new run loads them.
        const std::filesystem::path content = _folder / "content";
        EXPECT_TRUE(Engine::FileSystem::WriteAtomically(
            content / "prefabs/V.prefab.json",
            R"({"objects": [{"name": "V", "components": [{"type": "Engine.Web.WebView"}]}]})"));
        EXPECT_TRUE(Engine::FileSystem::WriteAtomically(
            content / "WebView.asset.json",
            std::string(R"({"$type": "External.WV.Data.WebViewConfig", "webViewTemplate": "prefabs/V.prefab.json",
                "plaxiAddress": ")") + kPage + R"(", "notepadAddress": ")" + server->Url("/auth/") + R"("})"));
        // Ends the old run first. Assigning the new one directly would build it while the old
        // world still exists.
        run.reset();
        run = std::make_unique<Testing::ServiceRun>(content, "WebView.asset.json");
        service().Initialize();
        Page("getData");  // no reloads in the way
        // Tests that use another request id script their own answer where they depend on it.
        server->Answer("/auth/sv1", Status(404));
    }

    // The request id ends up as the last part of the check's address, so "sv1" is asked for at
    // "/auth/sv1".
    void OpenSubView(const std::string& reqId = "sv1", const std::string& address = kSignIn) {
        Page("openSubView", JsonNode{{"u", address}}.dump(), reqId);
    }
    // Steps frames, waiting on the requests' sockets, until `seconds` of game time have passed.
    void StepGame(float seconds) {
        const float until = Engine::Time::time() + seconds;
        run->world.StepWhile([&] { return Engine::Time::time() < until; }, std::chrono::seconds(60));
    }
    // Steps until no check is in flight, so that the server's journal and the client's log agree.
    void Settle() {
        run->world.StepWhile([] { return Engine::Net::WebRequestEngine::Current().inFlight() > 0; }, std::chrono::seconds(60));
    }
    std::size_t Requests() const { return server->journal().size(); }
    // Counts answered checks, while Requests counts those that reached the server. The two differ
    // by the checks still in flight, which is why tests settle before comparing them.
    int NotOk() const { return log.Count(Engine::LogLevel::Info, "auth check response not ok NotFound"); }
    // A negative index picks the sub view opened last.
    Engine::Testing::FakeWebView::SubView& SubView(int index = -1) {
        return *run->fake.subViews[index < 0 ? run->fake.subViews.size() - 1 : static_cast<std::size_t>(index)];
    }
    std::vector<std::string> SentNames() {
        std::vector<std::string> names = TakeSentNames();
        // Answers to the page's data request are left out, so the list shows just what the sub
        // view caused. Reading also clears the record, so the next call returns newer messages
        // only.
        std::erase_if(names, [](const std::string& name) { return name == "data"; });
        return names;
    }

    std::unique_ptr<LoopbackServer> server = LoopbackServer::StartHttp();
};

TEST_F(SubViewTest, A200AtTheFirstCheckStopsThePollingAndDismissesTheSubView) {
    server->Answer("/auth/sv1", Status(200));
    OpenSubView();
    ASSERT_EQ(run->fake.subViews.size(), 1u);
    EXPECT_EQ(SubView().url, kSignIn);
    EXPECT_EQ(SubView().shows, 1);
    // The first check is due after 0.5 s: none may have arrived at 0.45 s, and the next step
    // passes the mark.
    StepGame(0.45f);
    EXPECT_EQ(Requests(), 0u);
    StepGame(0.1f);
    ASSERT_TRUE(run->world.StepWhile([&] { return SubView().dismissals == 0; }));
    // Five more seconds would leave room for several further checks, so a count of one shows that
    // the loop has ended.
    StepGame(5.f);
    ASSERT_EQ(Requests(), 1u);
    const Engine::Testing::JournalEntry request = server->journal()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("Accept"), "text/plain");
    EXPECT_EQ(SubView().dismissals, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "auth check response ok"), 1);
    EXPECT_EQ(SentNames(), std::vector<std::string>{});  // "svClose" only when the user closes it
}

TEST_F(SubViewTest, AfterTheUserClosesItThePageHearsAndPollingGoesOnForFiveMinutes) {
    OpenSubView();
    StepGame(2.f);
    // Drops what was sent so far, so that the closing message is the only one found below.
    TakeSent();
    run->fake.CloseSubViewByUser();
    // The page is told 0.5 s after the close: nothing at 0.4 s, the message by 0.6 s.
    StepGame(0.4f);
    EXPECT_EQ(SentNames(), std::vector<std::string>{});
    StepGame(0.2f);
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonNode::parse(sent[0]).at("eventName"), "svClose");
    EXPECT_EQ(JsonNode::parse(sent[0]).at("reqId"), "sv1");

    // About 295.6 s after the close, still short of the limit at 300.5 s. The 6 s step further
    // down leads to about 301.6 s, past it.
    StepGame(295.f);
    Settle();
    const std::size_t before = Requests();
    EXPECT_EQ(SubView().dismissals, 0);
    EXPECT_EQ(NotOk(), static_cast<int>(before));  // every 404 writes its line
    StepGame(6.f);
    EXPECT_EQ(SubView().dismissals, 1);
    Settle();
    const std::size_t after = Requests();
    EXPECT_GT(after, before);
    StepGame(5.f);
    // An unchanged count shows that polling stopped with the dismissal and not merely slowed down.
    EXPECT_EQ(Requests(), after);
}

TEST_F(SubViewTest, CloseSubViewDismissesButPollingGoesOnUntil200) {
    OpenSubView();
    StepGame(2.f);
    Page("closeSubView");
    // The page's request dismisses the view but leaves the polling flag alone, so the checks below
    // go on.
    EXPECT_EQ(SubView().dismissals, 1);
    const std::size_t before = Requests();
    StepGame(3.f);
    EXPECT_GT(Requests(), before);
    server->Answer("/auth/sv1", Status(200));
    StepGame(3.f);
    // The second dismissal comes from the polling loop as it ends; it acts on the same view, which
    // the service still owns.
    EXPECT_EQ(SubView().dismissals, 2);
    const std::size_t stopped = Requests();
    StepGame(3.f);
    EXPECT_EQ(Requests(), stopped);
}

TEST_F(SubViewTest, AnEarlierSubViewsLimitAlsoStopsALaterOnesPolling) {
    OpenSubView("sv1");
    StepGame(1.f);
    run->fake.CloseSubViewByUser();
    StepGame(100.f);
    server->Answer("/auth/sv2", Status(404));
    OpenSubView("sv2");
    EXPECT_EQ(run->fake.subViews.size(), 2u);
    EXPECT_FALSE(SubView(0).destroyed);  // the user may still close the earlier one
    // The first view was closed 100 s before the second opened, so this is about 298 s after that
    // close, just before the limit at 300.5 s. The next 5 s pass it, although the second view was
    // never closed.
    StepGame(198.f);
    EXPECT_EQ(SubView(1).dismissals, 0);
    StepGame(5.f);
    // Both loops end on the shared flag and each dismisses the latest view, so the count may be
    // one or two.
    EXPECT_GE(SubView(1).dismissals, 1);
    const std::size_t stopped = Requests();
    StepGame(3.f);
    EXPECT_EQ(Requests(), stopped);
    EXPECT_GT(NotOk(), 0);
}

TEST_F(SubViewTest, ChecksNeverOverlapEvenWhenTheServerIsSlow) {
    ScriptedAnswer slow = Status(404);
    slow.delay = std::chrono::milliseconds(150);
    server->Answer("/auth/sv1", slow);
    OpenSubView();
    bool overlapped = false;
    const float until = Engine::Time::time() + 4.f;
    run->world.StepWhile([&] {
        // A request reaches the journal before its answer is logged, so one extra is normal. Two
        // extra, such as 3 requests with 1 logged answer, would mean that a check started before
        // the previous one was answered.
        overlapped = overlapped || static_cast<int>(Requests()) > NotOk() + 1;
        return Engine::Time::time() < until;
    }, std::chrono::seconds(60));
    EXPECT_FALSE(overlapped);
    // Guards against passing trivially: with fewer than two checks there is nothing that could
    // overlap.
    EXPECT_GE(Requests(), 2u);
}

// A slash, question mark, space or hash in the id is escaped and cannot end the segment. Dots are
// kept in "../x?y", where the escaped slash makes them part of a longer segment, but are escaped
// when the id is just "..".
TEST_F(SubViewTest, TheRequestIdIsOnePathSegmentOfTheCheck) {
    struct Case { const char* reqId; const char* target; } cases[] = {
        {"3f2b8c1e-0d4a-4b6e-9c7f-1a2b3c4d5e6f", "/auth/3f2b8c1e-0d4a-4b6e-9c7f-1a2b3c4d5e6f"},
        {"../x?y", "/auth/..%2Fx%3Fy"},
        {"..", "/auth/%2E%2E"},
        {"a b#c", "/auth/a%20b%23c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reqId);
        OpenSubView(c.reqId);
        StepGame(1.f);
        // The journal also holds requests from earlier cases, so the test looks for one match and
        // not for an exact list.
        const std::vector<Engine::Testing::JournalEntry> journal = server->journal();
        EXPECT_TRUE(std::any_of(journal.begin(), journal.end(),
                                [&](const Engine::Testing::JournalEntry& entry) { return entry.target == c.target; }));
    }
}

TEST_F(SubViewTest, NothingOpensWithoutSupportOrForAnAddressThatIsNotWeb) {
    struct Case { const char* name; bool supported; const char* address; int warnings; } cases[] = {
        {"unsupported device", false, kSignIn, 0},
        {"javascript address", true, "javascript:alert(1)", 1},
        {"file address", true, "file:///etc/passwd", 1},
    };
    // The support check comes before the address is looked at, so the unsupported device gives no
    // warning while each refused address gives one. Views and requests add up over the cases, so
    // an empty list also covers the cases before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        run->fake.safeBrowsingSupported = c.supported;
        TakeSent();
        OpenSubView("sv1", c.address);
        StepGame(2.f);
        EXPECT_TRUE(run->fake.subViews.empty());
        EXPECT_EQ(service().safeSubView(), nullptr);
        EXPECT_EQ(Requests(), 0u);
        EXPECT_EQ(SentNames(), std::vector<std::string>{});
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[WebViewService] Sub view refused"), c.warnings);
    }
}

}  // namespace
}  // namespace External::WV::WebView
