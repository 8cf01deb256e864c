/*
 * Checks WebViewHelper against a fake web view that records settings, appearance and scripts,
 * together with a capture of the log. Time moves only when a test steps the world, so a task can
 * be examined both before and after its transition or script ends. The fixture's tests use the
 * game's own configuration, apart from one that writes a small asset for a view without a
 * transition. The last test stands apart and pins the placement names.
 */
#include "services/web/WebViewHelper.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FakeWebView.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "services/web/PlacementNames.h"
#include "services/web/WebTypes.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewMessage.h"

namespace External::WV::WebView {
namespace {

using Data::WebViewConfig;
using Engine::Testing::FakeWebView;
using Messaging::WebViewMessage;

class WebViewHelperTest : public ::testing::Test {
protected:
    // Runs once the members below are built and before the test's body, so the configuration type
    // is known by the time a test loads the asset.
    WebViewHelperTest() { RegisterWebTypes(Engine::TypeRegistry::Instance()); }

    // The game's own configuration.
    const WebViewConfig& ContentConfig() { return *Engine::Assets::Current().Load<WebViewConfig>(WebViewConfig::kPath); }

    Engine::Testing::TestWorld world;
    FakeWebView& fake = FakeWebView::Install();
    Engine::Testing::LogCapture log;
};

TEST_F(WebViewHelperTest, InitTurnsOnMediaAndOnlyInDebugTheInspector) {
    // The helper is a temporary, which is enough because Init changes the backend's settings and
    // not the helper.
    WebViewHelper(ContentConfig()).Init();
    const Engine::Web::WebViewProcessSettings& settings = fake.settings.back();
    EXPECT_TRUE(settings.allowAutoPlay);
    EXPECT_TRUE(settings.allowInlinePlay);
    EXPECT_FALSE(settings.webContentsDebugging);
    // Debugging is off in the game's configuration, so the level stays at Warning; with it on,
    // Init would set Verbose.
    EXPECT_EQ(settings.logLevel, Engine::Web::WebViewLogLevel::Warning);
}

TEST_F(WebViewHelperTest, CreateWebViewMakesAHiddenFullScreenViewThatSurvivesSceneLoads) {
    WebViewHelper helper(ContentConfig());
    Engine::Web::WebView* view = helper.CreateWebView();
    ASSERT_NE(view, nullptr);
    const Engine::Web::WebViewAppearance& look = fake.last().appearance();
    EXPECT_FALSE(look.visible);
    EXPECT_FALSE(look.adjustsContentInsets);
    EXPECT_FALSE(look.calloutEnabled);
    EXPECT_FALSE(look.dragInteractionEnabled);
    EXPECT_FALSE(look.zoomEnabled);
    // The frame is the test world's screen, 1920 by 1080, as CreateWebView read it.
    EXPECT_EQ(look.frame.width, 1920.f);
    EXPECT_EQ(look.frame.height, 1080.f);
    EXPECT_EQ(fake.last().cacheCleans, 1);
    // DontDestroyOnLoad puts the object into the persistent scene, which is what keeps it through
    // scene loads.
    EXPECT_EQ(&view->gameObject().scene(), &Engine::World::Current().persistentScene());
}

TEST_F(WebViewHelperTest, WithoutAViewNothingIsSentAndShowSaysSo) {
    WebViewHelper helper(ContentConfig());
    Engine::Async::Task<Engine::Web::ScriptResult> sent = helper.SendMessageToWebViewAsync(WebViewMessage("appFocus", "plaxi", ""));
    ASSERT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_FALSE(sent.GetResult().success);
    EXPECT_TRUE(helper.Hide().IsCompletedSuccessfully());
    // This has to stand before Show: sending and hiding without a view log nothing, while Show
    // adds a warning.
    EXPECT_EQ(log.entries().size(), 0u);
    EXPECT_TRUE(helper.Show().IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[WebViewHelper] Failed to show view: view is null"), 1);
}

TEST_F(WebViewHelperTest, ShowAndHideCompleteWhenTheConfiguredTransitionEnds) {
    WebViewHelper helper(ContentConfig());  // fade, from the bottom, 0.3 s
    Engine::Web::WebView* view = helper.CreateWebView();
    // Show logs the view's address, so the page is loaded first.
    view->Load("https://plaxi.curova.invalid/");
    Engine::Async::Task<> shown = helper.Show();
    EXPECT_TRUE(log.Contains("[WebViewHelper] Show view https://plaxi.curova.invalid/"));
    // Half of the 0.3 s has passed, so the fade is still under way and the task is pending.
    world.StepSeconds(0.15f);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_LT(fake.last().appearance().alpha, 1.f);
    // Together 0.35 s, which is past the end of the transition. Hide gets the same 0.35 s in a
    // single step.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    Engine::Async::Task<> hidden = helper.Hide();
    world.StepSeconds(0.35f);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(view->isShown());
}

TEST_F(WebViewHelperTest, WithoutFadeOrEdgeTheViewSwitchesButStillCompletesThroughTheView) {
    Engine::Testing::TempFolder content;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "prefabs/V.prefab.json",
                                                    R"({"objects": [{"name": "V", "components": [{"type": "Engine.Web.WebView"}]}]})"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "plain.asset.json", R"({"$type": "External.WV.Data.WebViewConfig",
        "webViewTemplate": "prefabs/V.prefab.json", "fade": false, "transitionEdge": "None", "transitionDuration": 1})"));
    // The asset's path is relative to the content root, so the root points at the temporary folder
    // during the load.
    Engine::Assets::SetContentRoot(content.path());
    const WebViewConfig* config = Engine::Assets::Current().Load<WebViewConfig>("plain.asset.json");
    Engine::Assets::SetContentRoot({});
    ASSERT_NE(config, nullptr);

    WebViewHelper helper(*config);
    helper.CreateWebView();
    Engine::Async::Task<> shown = helper.Show();
    // The view is fully visible at once in spite of the 1 s duration. The task still waits for the
    // view's callback, which comes with the next step.
    EXPECT_TRUE(fake.last().appearance().visible);
    EXPECT_EQ(fake.last().appearance().alpha, 1.f);
    EXPECT_FALSE(shown.IsCompleted());
    world.Step();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(WebViewHelperTest, MessagesReachEventFnAsTheJsonWritten) {
    WebViewHelper helper(ContentConfig());
    helper.CreateWebView();
    // Held evaluations do not call back, so the sends stay pending and no "Sent message" line is
    // logged.
    fake.holdEvaluations = true;
    // The texts hold characters that must survive two layers of escaping, JSON's and the script
    // literal's. A line feed, for example, is already \n in the JSON, so SignalScript only doubles
    // its backslash and sends \\n.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"quotes", "it's \"quoted\""},
        {"backslash", "C:\\path\\"},
        {"line ends", "a\nb\rc"},
        {"separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c"},
        {"non-ASCII", "Grüße, 你好, \xF0\x9F\x90\xB6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebViewMessage message("storageReturn", "page", "r1", Messaging::Bodies::Value(c.text));
        Engine::Async::Task<Engine::Web::ScriptResult> sent = helper.SendMessageToWebViewAsync(message);
        // DecodeSignal takes the script's escaping off again, so this compares what eventFn would
        // receive with the JSON that was written.
        EXPECT_EQ(FakeWebView::DecodeSignal(fake.last().scripts.back()), message.ToJson());
        EXPECT_FALSE(sent.IsCompleted());
    }
    // One start line for each of the five cases.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "[WebViewHelper] Start sending message to view: key='storageReturn'"), 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "[WebViewHelper] Sent message to view"), 0);
}

TEST_F(WebViewHelperTest, ASendCompletesWithThePagesResultUnexamined) {
    WebViewHelper helper(ContentConfig());
    helper.CreateWebView();
    // The fake reports a failed script, yet the task below succeeds: the helper passes the error
    // on as part of the result.
    fake.scriptResult = {false, {}, "ReferenceError: eventFn is not defined"};
    Engine::Async::Task<Engine::Web::ScriptResult> sent = helper.SendMessageToWebViewAsync(WebViewMessage("appFocus", "plaxi", ""));
    // The script is handed over during the call itself; only its result waits for the step.
    EXPECT_EQ(fake.last().scripts.back(),
              R"(eventFn('signal','{"eventName":"appFocus","instance":"plaxi","reqId":"","payload":null}');)");
    world.Step();
    ASSERT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_EQ(sent.GetResult().error, "ReferenceError: eventFn is not defined");
    EXPECT_TRUE(log.Contains("[WebViewHelper] Sent message to view: key='appFocus'"));
}

TEST_F(WebViewHelperTest, TextThatIsNotUtf8FailsTheSendAndReachesNoPage) {
    WebViewHelper helper(ContentConfig());
    helper.CreateWebView();
    // The byte 0xFF never occurs in UTF-8, so ToJson throws before any script is built.
    Engine::Async::Task<Engine::Web::ScriptResult> sent =
        helper.SendMessageToWebViewAsync(WebViewMessage("storageReturn", "p", "r", Messaging::Bodies::Value("\xFF")));
    EXPECT_TRUE(sent.IsFaulted());
    EXPECT_TRUE(fake.last().scripts.empty());
    EXPECT_THROW(sent.GetResult(), std::exception);
}

// The page receives these names as plain text, so a constant with another spelling would be a name
// it does not know.
TEST(PlacementNames, AreTheNamesThePageKnows) {
    EXPECT_STREQ(Placements::PlacementNames::MoreAppsPlusButtonTap, "moreappsPlusButtonTap");
    EXPECT_STREQ(Placements::PlacementNames::AuthButtonTap, "authButtonTap");
    EXPECT_STREQ(Placements::PlacementNames::AppFocus, "appFocus");
}

}  // namespace
}  // namespace External::WV::WebView
