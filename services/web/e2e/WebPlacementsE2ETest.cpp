/*
 * Runs the web placement stack end to end: a real WebKit view loads pages from loopback HTTP
 * servers, and those pages talk to the messaging service through the message scheme. The first
 * fixture wires view, helper and service by hand, then checks which pages are heard, what the page
 * gets back, what reaches the screen and what the log holds. The second lets the web view service
 * drive the same parts and follows a sign-in page through opening, closing and the auth check.
 * Progress is seen through listeners, the captured log and the servers' journals, and tests step
 * the world until a condition holds. Both fixtures need a display and skip without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestCertificates.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "engine/web/webkit/WebKitBackend.h"
#include "services/web/WebTypes.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewHelper.h"
#include "engine/platform/Application.h"
#include "services/web/messaging/WebMessagingService.h"
#include "services/web/webview/WebViewService.h"

namespace External::WV::Messaging {
namespace {

using Engine::Testing::LoopbackServer;
using Engine::Testing::ScriptedAnswer;
using Engine::Text::JsonNode;

// The panel colour of the fixture page, #3366cc.
constexpr int kPanelRed = 0x33, kPanelGreen = 0x66, kPanelBlue = 0xcc;

// What every fixture page shares: send(message) navigates to the message scheme, one message at a
// time (a newer navigation would cancel one not yet decided).
constexpr const char* kSenderScript = R"(<script>
const queue = [];
function pump() {
  if (!queue.length) return;
  const json = JSON.stringify(queue.shift());
  const bytes = new TextEncoder().encode(json);
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  location.href = 'curova://message?data=' + btoa(binary);
  setTimeout(pump, 150);
}
function send(message) { queue.push(message); if (queue.length === 1) setTimeout(pump, 50); }
</script>)";

// The sender script goes into the head, so send() is defined before any script in the body calls
// it.
std::string Page(const std::string& body) {
    return "<!doctype html><html><head><meta charset=utf-8>" + std::string(kSenderScript) +
           "</head><body style='margin:0;background:#3366cc'>" + body + "</body></html>";
}

ScriptedAnswer Html(const std::string& body) {
    ScriptedAnswer answer;
    answer.body = body;
    answer.contentType = "text/html; charset=utf-8";
    return answer;
}

// The placement page: asks for data and says it is ready; its eventFn echoes what it gets back
// as a "storageSet" of key "echo".
std::string PlacementPage() {
    // The page's queue keeps its order: getData leaves first and ready second. The test counts on
    // this when it takes the arrival of ready as proof that getData has been handled. eventFn is
    // set before either is sent, so an answer finds it in place.
    return Page(R"(<div style='position:fixed;inset:0;background:#3366cc'></div><script>
window.eventFn = function (kind, json) {
  send({eventName: 'storageSet', instance: 'page', reqId: 'echo', payload: {key: 'echo', value: json}});
  return 'ok';
};
send({eventName: 'getData', instance: 'page', reqId: 'g1', payload: null});
send({eventName: 'ready', instance: 'page', reqId: '', payload: null});
</script>)");
}

// A page or frame that sends one "ready" as soon as it runs.
std::string SenderPage() {
    // The test counts ready messages, so one accepted from this page would show up at once in that
    // count.
    return Page(R"(<script>send({eventName: 'ready', instance: 'other', reqId: '', payload: null});</script>)");
}

// The placement view's configuration for pages of the loopback servers: no transition, the page
// at `plaxiAddress`, the auth check at `notepadAddress`. Null when it does not load.
const Data::WebViewConfig* WriteConfig(const std::filesystem::path& folder, const std::string& plaxiAddress,
                                       const std::string& notepadAddress = "") {
    // Registration comes before the load because the asset names its class by its $type text.
    RegisterWebTypes(Engine::TypeRegistry::Instance());
    // The second write is tried only if the first succeeded. Both addresses are pasted into the
    // JSON as they are, so they must hold no quote or backslash.
    const bool written =
        Engine::FileSystem::WriteAtomically(folder / "content/prefabs/V.prefab.json",
                                            R"({"objects": [{"name": "V", "components": [{"type": "Engine.Web.WebView"}]}]})") &&
        Engine::FileSystem::WriteAtomically(
            folder / "content/WebView.asset.json",
            R"({"$type": "External.WV.Data.WebViewConfig", "webViewTemplate": "prefabs/V.prefab.json",
                "fade": false, "transitionEdge": "None", "plaxiAddress": ")" + plaxiAddress +
                R"(", "notepadAddress": ")" + notepadAddress + R"("})");
    if (!written) return nullptr;
    // The content root is shared state: it points at the temporary folder for this one load and is
    // reset before the function returns.
    Engine::Assets::SetContentRoot(folder / "content");
    const Data::WebViewConfig* config = Engine::Assets::Current().Load<Data::WebViewConfig>("WebView.asset.json");
    Engine::Assets::SetContentRoot({});
    return config;
}

// Holds one placement view with its messaging service, plus two servers on different ports, which
// makes them different origins. The page server's /placement is the configured address, and the
// other server plays the stranger.
class WebPlacementsE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the null view and config are
        // never used.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run through scripts/with-xvfb";
        auto backend = Engine::Web::WebKit::WebKitBackend::Create({folder / "data", folder / "cache", {}});
        ASSERT_NE(backend, nullptr);
        Engine::Web::WebViewBackend::Install(std::move(backend));

        page->Answer("/placement", Html(PlacementPage()));
        page->Answer("/frame", Html(SenderPage()));
        page->Answer("/with-same-origin-frame", Html(Page("<iframe src='/frame'></iframe>")));
        // The outer page has the right origin and only the frame inside it comes from the other
        // server.
        page->Answer("/with-cross-origin-frame", Html(Page("<iframe src='" + other->Url("/frame") + "'></iframe>")));
        ScriptedAnswer redirect;
        redirect.status = 302;
        redirect.headers = {{"Location", other->Url("/sender")}};
        page->Answer("/redirect", redirect);
        // The page tries three ways out: a new window, a click on a download link and, 300 ms
        // later, a plain navigation to the same file.
        page->Answer("/popups", Html(Page(R"(<a id=file href='/file.bin' download>file</a><script>
window.open(')" + other->Url("/popup") + R"(');
document.getElementById('file').click();
setTimeout(function () { location.href = '/file.bin'; }, 300);
</script>)")));
        ScriptedAnswer file;
        file.body = "not for a child's tablet";
        file.contentType = "application/octet-stream";
        // The attachment header makes the browser treat even the plain navigation as a download,
        // not as a page to show.
        file.headers = {{"Content-Disposition", "attachment; filename=file.bin"}};
        page->Answer("/file.bin", file);
        other->Answer("/sender", Html(SenderPage()));
        other->Answer("/frame", Html(SenderPage()));
        other->Answer("/popup", Html(SenderPage()));

        // The servers are already running here, as they start with the fixture's members, so their
        // ports are known and can go into the asset.
        config = WriteConfig(folder.path(), page->Url("/placement"));
        ASSERT_NE(config, nullptr);

        helper = std::make_unique<WebView::WebViewHelper>(*config);
        service = std::make_unique<WebMessagingService>(*config, *helper);
        helper->Init();
        view = helper->CreateWebView();
        service->SetWebView(view);
        // Listeners are attached before the test's first Load, so not even the page's earliest
        // message can be missed.
        view->OnMessageReceived().Add(service.get(), &WebMessagingService::WebViewOnMessageReceived);
        service->Ready().Add(Engine::Listener<>::Of([this] { ++readies; }));
        service->GetData().Add(Engine::Listener<>::Of([this] { ++dataRequests; }));
        service->StorageSet().Add(Engine::Listener<const std::string&, const std::optional<std::string>&>::Of(
            [this](const std::string& key, const std::optional<std::string>& value) {
                // Only the fixture's own key with a value counts, so other storage traffic cannot
                // pass for an echo.
                if (key == "echo" && value) echoes.push_back(*value);
            }));
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // StepWhile takes the condition for going on, hence the negation. The limit keeps a page
        // that never answers from hanging the run.
        return world.StepWhile([&] { return !done(); }, limit);
    }
    // The total covers the whole captured log, so callers compare it with a count taken earlier.
    int Refusals() const { return log.Count(Engine::LogLevel::Warning, "[WebMessagingService] Message refused"); }

    // Loads `url` in the placement view and waits for `refusals` more messages to be refused.
    void ExpectRefused(const std::string& url, int refusals, const char* what) {
        SCOPED_TRACE(what);
        // Both counts are taken before the load, so a quick refusal is not missed. With 2 refusals
        // already logged and 1 expected, the wait ends at 3 or more.
        const int before = Refusals();
        const int readiesBefore = readies;
        view->Load(url);
        EXPECT_TRUE(StepUntil([&] { return Refusals() >= before + refusals; })) << log.Dump();
        // The extra frames give a message that was wrongly accepted time to reach the ready
        // counter.
        world.StepFrames(10);
        EXPECT_EQ(readies, readiesBefore) << "a message was accepted";
    }

    Engine::Testing::TempFolder folder;
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    std::unique_ptr<LoopbackServer> page = LoopbackServer::StartHttp();
    std::unique_ptr<LoopbackServer> other = LoopbackServer::StartHttp();
    const Data::WebViewConfig* config = nullptr;
    // Members are destroyed in reverse order, so the service goes before the helper it was built
    // from, and both go before the servers, the world and the folder.
    std::unique_ptr<WebView::WebViewHelper> helper;
    std::unique_ptr<WebMessagingService> service;
    Engine::Web::WebView* view = nullptr;
    int readies = 0;
    int dataRequests = 0;
    std::vector<std::string> echoes;
};

TEST_F(WebPlacementsE2ETest, ThePlacementPageTalksToTheGameAndNothingElseDoes) {
    view->Load(config->PlaxiAddress());
    // Since ready is the second message in the page's queue, the data request has been counted by
    // now and the checks below need no wait of their own.
    ASSERT_TRUE(StepUntil([&] { return readies == 1; })) << log.Dump();
    EXPECT_EQ(dataRequests, 1);
    EXPECT_TRUE(service->PlaxiFirstDataRequestDone());
    EXPECT_FALSE(view->isShown());  // hidden since it was made, yet its page runs

    JsonNode data = JsonNode::object();
    // The text gathers what breaks careless quoting on the way into a script: a non-ASCII letter,
    // quotes, a backslash, and U+2028 and U+2029, which older JavaScript treats as line ends
    // inside string literals.
    data["child"] = "Zoë's \"dog\" \\ \xE2\x80\xA8 \xE2\x80\xA9 end";
    data["n"] = 3;
    // SendData is given only the payload, so the instance "page" and the id "g1" in the expected
    // text must come from the page's own getData request.
    const std::string sent = WebViewMessage("data", "page", "g1", data).ToJson();
    service->SendData(data);
    ASSERT_TRUE(StepUntil([&] { return !echoes.empty(); })) << log.Dump();
    // The comparison is on the exact text, so a lost escape or a changed member order fails it
    // too.
    EXPECT_EQ(echoes[0], sent);

    Engine::Async::Task<> shown = helper->Show();
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }));
    const int x = static_cast<int>(view->frame().width / 2), y = static_cast<int>(view->frame().height / 2);
    std::optional<Engine::Color32> colour;
    const auto isPanel = [&] {
        // Each channel may be off by 2 to allow for rounding in drawing: red is 51, so 49 to 53
        // passes.
        return colour && std::abs(colour->r - kPanelRed) <= 2 && std::abs(colour->g - kPanelGreen) <= 2 &&
               std::abs(colour->b - kPanelBlue) <= 2;
    };
    // The screen may be painted some frames after Show completes, so the pixel is read again on
    // each step. The result is ignored here because the checks below report the last colour seen.
    StepUntil([&] {
        colour = Engine::Web::WebKit::WebKitBackend::ReadScreenPixel(x, y);
        return isPanel();
    }, std::chrono::seconds(10));
    ASSERT_TRUE(colour.has_value());
    EXPECT_TRUE(isPanel()) << int(colour->r) << "," << int(colour->g) << "," << int(colour->b);
    Engine::Async::Task<> hidden = helper->Hide();
    ASSERT_TRUE(StepUntil([&] { return hidden.IsCompleted(); }));

    ExpectRefused(other->Url("/sender"), 1, "another port");
    std::string localhost = page->Url("/frame");
    localhost.replace(localhost.find("127.0.0.1"), 9, "localhost");
    ExpectRefused(localhost, 1, "localhost for 127.0.0.1");
    ExpectRefused(page->Url("/with-cross-origin-frame"), 1, "a cross-origin frame in the right page");
    // Here the origin is right and only the frame is wrong, so a check of the origin alone would
    // let this message through.
    ExpectRefused(page->Url("/with-same-origin-frame"), 1, "a same-origin frame in the right page");
    // The address asked for is on the right server, but the page that speaks comes from the other
    // one, so the sender must be judged by where the load ended.
    ExpectRefused(page->Url("/redirect"), 1, "a redirect to another origin");
    // A data: page has an opaque origin, which equals no server's origin.
    ExpectRefused("data:text/html;base64," + Engine::Crypto::Base64::Encode(SenderPage()), 1, "a data: address");
    EXPECT_EQ(readies, 1);

    // A certificate of an authority nobody trusts: the page never loads, so it never speaks.
    const std::unique_ptr<LoopbackServer> untrusted = LoopbackServer::StartHttps(Engine::Testing::TestCertificates::Shared());
    untrusted->Answer("/sender", Html(SenderPage()));
    view->Load(untrusted->Url("/sender"));
    // The count runs from the start of the log, so exactly 1 also says that none of the earlier
    // loads in this test failed.
    EXPECT_TRUE(StepUntil([&] { return log.Count(Engine::LogLevel::Warning, "[WebView] Page load failed") == 1; }))
        << log.Dump();
    // An empty journal shows that the connection ended before any request was sent.
    EXPECT_TRUE(untrusted->journal().empty());
    EXPECT_EQ(readies, 1);

    view->Load(page->Url("/popups"));
    // The condition never turns false, so this runs the full 3 seconds, well past the page's 300
    // ms timer. What must not happen can only be checked after waiting.
    world.StepWhile([] { return true; }, std::chrono::seconds(3));
    EXPECT_EQ(view->url(), page->Url("/popups"));
    for (const Engine::Testing::JournalEntry& entry : other->journal()) EXPECT_NE(entry.path, "/popup");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[WebView] A page asked for a download: refused"), 1) << log.Dump();

    // This covers every entry the test has caused, accepted and refused messages alike: neither a
    // message address nor its data may reach the log.
    for (const Engine::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("curova://"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("data="), std::string::npos) << entry.message;
    }
}

// The placement page opens a sign-in page in the real in-app browser and hears when it closes;
// the auth check's 200 closes the next one.
class SubViewE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run through scripts/with-xvfb";
        // Preferences go to the temporary folder before any service exists, so a run neither reads
        // nor leaves state outside it.
        Engine::Application::SetDataFolders(folder / "prefs", folder / "prefs-cache");
        auto created = Engine::Web::WebKit::WebKitBackend::Create({folder / "data", folder / "cache", {}});
        ASSERT_NE(created, nullptr);
        // The raw pointer is taken before the move, because created is empty afterwards. The test
        // needs it to close the browser as a user would.
        backend = created.get();
        Engine::Web::WebViewBackend::Install(std::move(created));

        // The sign-in page calls home while it is open.
        signIn->Answer("/sign-in", Html(Page("<script>setInterval(function () { fetch('/alive'); }, 100);</script>")));
        signIn->Answer("/alive", ScriptedAnswer{});
        ScriptedAnswer waiting;
        // A 404 stands for a sign-in not yet done, so both checks keep waiting until the test
        // changes an answer.
        waiting.status = 404;
        page->Answer("/auth/sv1", waiting);
        page->Answer("/auth/sv2", waiting);
        // The page echoes each event before acting on it, so the test can read svClose even though
        // it also makes the page open sv2. getData goes first because its arrival sets game time
        // running.
        page->Answer("/placement", Html(Page(R"(<script>
function openSubView(id) {
  send({eventName: 'openSubView', instance: 'page', reqId: id, payload: {u: ')" + signIn->Url("/sign-in") + R"('}});
}
window.eventFn = function (kind, json) {
  send({eventName: 'storageSet', instance: 'page', reqId: 'echo', payload: {key: 'echo', value: json}});
  if (JSON.parse(json).eventName === 'svClose') openSubView('sv2');
  return 'ok';
};
send({eventName: 'getData', instance: 'page', reqId: 'g1', payload: null});
openSubView('sv1');
</script>)")));

        config = WriteConfig(folder.path(), page->Url("/placement"), page->Url("/auth/"));
        ASSERT_NE(config, nullptr);

        helper = std::make_unique<WebView::WebViewHelper>(*config);
        messaging = std::make_unique<WebMessagingService>(*config, *helper);
        messaging->StorageSet().Add(Engine::Listener<const std::string&, const std::optional<std::string>&>::Of(
            [this](const std::string& key, const std::optional<std::string>& value) {
                if (key == "echo" && value) echoes.push_back(JsonNode::parse(*value));
            }));
        // Game time stands still until the page has asked for its data: frames run far faster than
        // a real page loads, and the 6 s reload must not cut the first load short.
        Engine::Time::SetTimeScale(0.f);
        // The listener must be in place before Initialize: if the page's request were missed, game
        // time would stay at zero.
        messaging->GetData().Add(Engine::Listener<>::Of([] { Engine::Time::SetTimeScale(1.f); }));
        service = std::make_unique<WebView::WebViewService>(*helper, *messaging, *messaging, *messaging, *config);
        service->Initialize();
    }
    void TearDown() override {
        // The time scale is global, and a test that fails before the page asks for data would
        // leave it at 0 for the next one. TearDown also runs after a skip or a failed SetUp.
        Engine::Time::SetTimeScale(1.f);
        Engine::Application::SetDataFolders({}, {});
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return world.StepWhile([&] { return !done(); }, limit);
    }
    std::size_t Calls(const std::string& path) const {
        std::size_t calls = 0;
        for (const Engine::Testing::JournalEntry& entry : signIn->journal()) calls += entry.path == path ? 1 : 0;
        return calls;
    }

    Engine::Testing::TempFolder folder;
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    std::unique_ptr<LoopbackServer> page = LoopbackServer::StartHttp();
    std::unique_ptr<LoopbackServer> signIn = LoopbackServer::StartHttp();
    Engine::Web::WebKit::WebKitBackend* backend = nullptr;
    const Data::WebViewConfig* config = nullptr;
    std::unique_ptr<WebView::WebViewHelper> helper;
    std::unique_ptr<WebMessagingService> messaging;
    std::unique_ptr<WebView::WebViewService> service;
    std::vector<JsonNode> echoes;
};

TEST_F(SubViewE2ETest, TheInAppBrowserOpensTellsItsCloseAndIsDismissedByTheAuthCheck) {
    // Two calls show that the page's timer is running, which a single page request would not
    // prove.
    ASSERT_TRUE(StepUntil([&] { return Calls("/alive") >= 2; })) << log.Dump();
    EXPECT_EQ(Calls("/sign-in"), 1u);

    backend->CloseSafeBrowsingAsUser();
    ASSERT_TRUE(StepUntil([&] {
        // Other events, such as the answer to getData, may be echoed first, so the whole list is
        // searched.
        return std::any_of(echoes.begin(), echoes.end(), [](const JsonNode& m) { return m.at("eventName") == "svClose"; });
    })) << log.Dump();
    const auto svClose = std::find_if(echoes.begin(), echoes.end(), [](const JsonNode& m) { return m.at("eventName") == "svClose"; });
    EXPECT_EQ(svClose->at("reqId"), "sv1");
    EXPECT_EQ(svClose->at("instance"), "plaxi");

    // The page opens the next one; its check answers 200 once the sign-in page runs.
    ASSERT_TRUE(StepUntil([&] { return Calls("/sign-in") == 2; })) << log.Dump();
    // The first sign-in page has already added to this count, so only growth from here on shows
    // that the second page is running.
    const std::size_t alive = Calls("/alive");
    ASSERT_TRUE(StepUntil([&] { return Calls("/alive") > alive; })) << log.Dump();
    page->Answer("/auth/sv2", ScriptedAnswer{});
    ASSERT_TRUE(StepUntil([&] { return log.Count(Engine::LogLevel::Info, "auth check response ok") >= 1; })) << log.Dump();
    // The first second lets the dismissal take effect and the next one watches. At one call every
    // 100 ms, a page still alive would add about ten.
    world.StepWhile([] { return true; }, std::chrono::seconds(1));
    const std::size_t calls = Calls("/alive");
    world.StepWhile([] { return true; }, std::chrono::seconds(1));
    EXPECT_EQ(Calls("/alive"), calls) << "the dismissed sign-in page still runs";
}

}  // namespace
}  // namespace External::WV::Messaging
