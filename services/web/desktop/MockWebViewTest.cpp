/*
 * Runs the desktop helper, messaging service and web-view service together in a test world whose
 * time advances when a test steps it. A placement request goes in through the messaging service,
 * its simulated opening reaches the web-view service as an event, and the helper shows the window.
 * Messages to the page leave just log lines, so the tests count those lines, and read the rest
 * from the returned tasks and the window's active flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/web/PageMessage.h"
#include "engine/web/WebView.h"
#include "services/web/WebTypes.h"
#include "services/web/WebViewMessage.h"
#include "services/web/desktop/DesktopTypes.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewHelper.h"
#include "services/web/desktop/MockWebViewMessagingService.h"
#include "services/web/desktop/MockWebViewService.h"
#include "services/web/desktop/MockWebViewWindow.h"

namespace External::WV::Mock {
namespace {

using Engine::Async::CancellationTokenSource;
using Engine::Async::Task;

// The desktop's three classes over the game's desktop configuration, a camera and the event
// system, so that the window's Close button is tapped as a person taps it.
class MockWebViewTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. The temporary folders are still set in
    // time, since the page storage is loaded in Initialize, which each test calls for itself.
    MockWebViewTest() {
        Engine::Application::SetDataFolders(_folder / "data", _folder / "cache");
        GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
    }
    ~MockWebViewTest() override { Engine::Application::SetDataFolders({}, {}); }

    // Static because it runs while `helper` is being initialised, before the constructor's body.
    // The types are registered first, as the asset names its type by text.
    static const MockWebViewConfig& Config() {
        RegisterWebTypes(Engine::TypeRegistry::Instance());
        RegisterDesktopTypes(Engine::TypeRegistry::Instance());
        return *Engine::Assets::Current().Load<MockWebViewConfig>(MockWebViewConfig::kPath);
    }
    using GameObject = Engine::GameObject;

    // The window is null until Initialize has created it, which counts as not shown.
    bool WindowShown() const { return helper.Window() != nullptr && helper.Window()->gameObject().activeSelf(); }
    // Taps the middle of the Close button through the event system.
    void TapClose() {
        // The press and the release each get a step of their own, so the event system meets them
        // one after the other. The point tapped is (960, 290).
        world.Step();
        Engine::InputInjector::BeginTouch(3, {960, 540 - 250});
        world.Step();
        Engine::InputInjector::EndTouch(3, {960, 540 - 250});
        world.Step();
    }
    // Counts the sends started with exactly this key. The closing quote belongs to the match:
    // without it "open" would also count the "openPageByPlacement" lines.
    int Sends(const std::string& eventName) const {
        return log.Count(Engine::LogLevel::Info, "[MockWebViewHelper] Start sending message to view: key='" + eventName + "'");
    }

    // Destruction runs upwards from `service`, which takes its handlers off `messaging` while that
    // still exists; `helper` in turn outlives both.
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    MockWebViewHelper helper{Config()};
    MockWebViewMessagingService messaging{helper};
    MockWebViewService service{helper, messaging};
};

TEST_F(MockWebViewTest, WithoutAWindowEveryCallCompletesAtOnce) {
    Task<Engine::Web::ScriptResult> sent = helper.SendMessageToWebViewAsync(Messaging::WebViewMessage("data", "mock", "mock"));
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_TRUE(helper.Show().IsCompletedSuccessfully());
    EXPECT_TRUE(helper.Hide().IsCompletedSuccessfully());
    // Show is the one call that reports the missing window; the send and Hide pass silently.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"[MockWebViewHelper] Failed to show view: view is null"});
}

TEST_F(MockWebViewTest, APlacementRequestShowsTheWindowAndClosePressedEndsItTrue) {
    int startLoading = 0;
    // Set before Initialize, which marks the start of loading and so calls this once.
    service.SetPlaxiStartLoading([&] { ++startLoading; });
    service.Initialize();
    EXPECT_EQ(startLoading, 1);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(service.ConsentPassed());
    EXPECT_FALSE(service.ConsentRequired());

    int opened = 0;
    // Stands for a blocker left from earlier; the simulated opening must clear it through
    // ShowWebView, and the request alone must not.
    service.PlacementBlockers().push_back("authButtonTap");
    Task<bool> request = messaging.OpenPageByPlacementAsync("authButtonTap", {}, std::nullopt, [&] { ++opened; });
    EXPECT_TRUE(log.Contains("[Plaxi] Start open placement : authButtonTap"));
    EXPECT_TRUE(log.Contains(
        R"([MockWebViewHelper] Start sending message to view: key='openPageByPlacement' payload='{"placement":"authButtonTap","contentId":null}')"));
    EXPECT_EQ(helper.Window()->PlacementLabel()->text(), "authButtonTap");
    // The steps add up to 0.07 s, 0.11 s and 0.21 s, so the checks fall just before the opening at
    // 100 ms, just after it, and just after the window appears at 200 ms.
    world.StepSeconds(0.07f);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(service.PlacementBlockers().size(), 1u);
    world.StepSeconds(0.04f);  // the simulated "openBrowser" at 100 ms
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(service.PlacementBlockers().empty());
    EXPECT_FALSE(WindowShown());
    world.StepSeconds(0.1f);  // shown at 200 ms
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(Sends("open"), 1);

    TapClose();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.GetResult());
    EXPECT_TRUE(log.Contains("[Plaxi] Placement authButtonTap finished with result: True"));
    // The request ends with the tap itself, but hiding the window takes further time.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Sends("close"), 1);
}

TEST_F(MockWebViewTest, ACancelledTokenEndsTheRequestFalseWithoutOpening) {
    service.Initialize();
    CancellationTokenSource source;
    Task<bool> request = messaging.OpenPageByPlacementAsync("appFocus", source.token());
    world.StepSeconds(0.05f);
    source.Cancel();
    // No step lies between Cancel and this check: the cancellation itself completes the request.
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.GetResult());
    // Goes far past the 100 ms mark, so an opening that survived the cancellation would show up
    // here.
    world.StepSeconds(1.f);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Sends("open"), 0);
    // The helper's lines are in the same log, so the service's own are picked out to compare their
    // number and order.
    const std::vector<std::string> plaxi = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : log.messages()) if (line.starts_with("[Plaxi]")) lines.push_back(line);
        return lines;
    }();
    EXPECT_EQ(plaxi, (std::vector<std::string>{"[Plaxi] Start open placement : appFocus",
                                               "[Plaxi] Placement appFocus token cancelled",
                                               "[Plaxi] Placement appFocus finished with result: False"}));

    CancellationTokenSource already;
    already.Cancel();
    Task<bool> late = messaging.OpenPageByPlacementAsync("late", already.token());
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_FALSE(late.GetResult());
    // The window takes the placement's name even when the token was cancelled before the call.
    EXPECT_EQ(helper.Window()->PlacementLabel()->text(), "late");
}

TEST_F(MockWebViewTest, TwoPendingRequestsOpenTwiceEachAndOneCloseEndsBoth) {
    service.Initialize();
    int firstOpened = 0, secondOpened = 0;
    Task<bool> first = messaging.OpenPageByPlacementAsync("a", {}, std::nullopt, [&] { ++firstOpened; });
    Task<bool> second = messaging.OpenPageByPlacementAsync("b", {}, std::nullopt, [&] { ++secondOpened; });
    world.StepSeconds(0.3f);
    // Both requests hear the same opening event and each simulates one of its own, so two events
    // times one callback gives 2 for each request. The first opening does not end a request; the
    // single Close event ends both.
    EXPECT_EQ(firstOpened, 2);
    EXPECT_EQ(secondOpened, 2);
    TapClose();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(second.GetResult());
}

TEST_F(MockWebViewTest, TheDispatcherRaisesOnlyItsEvents) {
    service.Initialize();
    int closes = 0, storageGets = 0;
    std::vector<std::string> links;
    messaging.Close().Add(Engine::Listener<>::Of([&] { ++closes; }));
    messaging.StorageGet().Add(Engine::Listener<const std::string&>::Of([&](const std::string&) { ++storageGets; }));
    messaging.OpenLink().Add(Engine::Listener<const std::string&>::Of([&](const std::string& l) { links.push_back(l); }));

    // Shows the window through the helper directly, so that Close is pressed without a placement
    // request waiting.
    Task<> shown = helper.Show();
    world.StepSeconds(0.2f);
    ASSERT_TRUE(WindowShown());
    TapClose();  // no request pending: Close only, and the service hides and answers once
    EXPECT_EQ(closes, 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(Sends("close"), 1);

    messaging.WebViewOnMessageReceived("openLink", R"({"u":"https://x.invalid"})");
    messaging.WebViewOnMessageReceived("storageGet", R"({"key":"a"})");
    // An empty event name raises nothing and does not throw.
    messaging.WebViewOnMessageReceived("", "");
    world.StepSeconds(0.2f);
    // The payload reaches the listener as it came, the whole JSON text and not the address inside
    // it.
    EXPECT_EQ(links, std::vector<std::string>{R"({"u":"https://x.invalid"})"});
    // This dispatcher raises no event for "storageGet", so the service is never asked and sends no
    // "storageReturn".
    EXPECT_EQ(storageGets, 0);
    EXPECT_EQ(Sends("storageReturn"), 0);
}

TEST_F(MockWebViewTest, UnsupportedOperationsThrowLogicErrors) {
    // EXPECT_THROW sees an exception only if it leaves the call itself, so these must throw at
    // once and not keep the error in the returned task.
    EXPECT_THROW((void)messaging.DeepLinkData("x"), std::logic_error);
    EXPECT_THROW((void)messaging.SendAdsAnalytics(Engine::Text::JsonNode::object()), std::logic_error);
    GameObject* object = GameObject::Create("View");
    Engine::Web::WebView* view = object->AddComponent<Engine::Web::WebView>();
    EXPECT_THROW(messaging.WebViewOnMessageReceived(*view, Engine::Web::PageMessage{}), std::logic_error);
    EXPECT_EQ(messaging.LastOpenSubViewReqId(), "");
    EXPECT_FALSE(messaging.PlaxiFirstDataRequestDone());
}

TEST_F(MockWebViewTest, TheStartLineMasksTheSignInToken) {
    service.Initialize();
    // The token sits at the top level and again inside "user", so masking has to go down into
    // nested objects. Both values contain the word "secret", which lets one search cover them.
    messaging.SendData(Engine::Text::JsonNode{{"AJWT", "eyJ.secret.token"}, {"user", {{"AJWT", "inner-secret"}}}, {"n", 1}});
    world.StepSeconds(0.2f);
    EXPECT_EQ(Sends("data"), 1);
    for (const std::string& line : log.messages()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    // The other fields of the payload must still be logged as they are.
    EXPECT_TRUE(log.Contains("\"n\":1"));
}

TEST_F(MockWebViewTest, BannerLinesConsentAndTime) {
    service.Initialize();
    service.HideBanner(true);
    service.HideBanner(false);
    EXPECT_TRUE(log.Contains("hide banner True"));
    EXPECT_TRUE(log.Contains("hide banner False"));
    // No time is stepped after Initialize marks the start of loading.
    EXPECT_EQ(service.GetTimeFromPSLInSeconds(), 0);
}

TEST_F(MockWebViewTest, AConfigurationLackingItsButtonOrLabelRunsWindowless) {
    // Each case leaves one reference out of the window component, while the prefab below still has
    // both child objects. What is missing is the link and not the button or label itself.
    struct Case { const char* name; const char* components; const char* missing; } cases[] = {
        {"no Close button", R"({"type": "External.WV.Mock.MockWebViewWindow", "_placement": "#label/Engine.UI.Text"})",
         "the window's Close button"},
        {"no label", R"({"type": "External.WV.Mock.MockWebViewWindow", "Close": "#button/Engine.UI.Button"})",
         "the window's placement label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases; clearing it keeps the count of 1 below true for each.
        log.Clear();
        const std::filesystem::path content = _folder / "content";
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(
            content / (std::string(c.name) + ".prefab.json"),
            std::string(R"({"objects": [{"id": "w", "name": "W", "rect": {}, "components": [)") + c.components +
                R"(], "children": [
                {"id": "label", "name": "L", "rect": {}, "components": [{"type": "Engine.UI.Text"}]},
                {"id": "button", "name": "B", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]})"));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(
            content / std::string(c.name).append(".asset.json"),
            R"({"$type": "External.WV.Mock.MockWebViewConfig", "Window": ")" + std::string(c.name) + R"(.prefab.json"})"));
        Engine::Assets::SetContentRoot(content);
        const MockWebViewConfig* config = Engine::Assets::Current().Load<MockWebViewConfig>(std::string(c.name) + ".asset.json");
        // Put back before the assertion, because a failed ASSERT leaves the test at once and the
        // content root would stay changed for later tests.
        Engine::Assets::SetContentRoot({});
        ASSERT_NE(config, nullptr);
        MockWebViewHelper windowless(*config);
        windowless.CreateWebView();
        EXPECT_EQ(windowless.Window(), nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.missing), 1);
        // A helper that refused its window behaves like one that never created it.
        EXPECT_TRUE(windowless.SendMessageToWebViewAsync(Messaging::WebViewMessage("data", "mock", "mock")).IsCompleted());
    }
}

}  // namespace
}  // namespace External::WV::Mock
