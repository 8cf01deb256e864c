/*
 * Drives WebView through a fake backend that records what its peers are told and raises page
 * events on request. Calls are checked in two stages: right after the call, when results must not
 * have arrived, and after stepping the world, when they must. The backend has to be installed
 * before the view is made, because a view takes its peer when it wakes. Tests that skip the
 * install cover the behaviour without a backend.
 */
#include "engine/web/WebView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/FakeWebView.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebViewBackend.h"

namespace Engine::Web {
namespace {

using Testing::FakeWebView;

class WebViewTest : public ::testing::Test {
protected:
    // The object belongs to the world, so the reference holds only until the object is destroyed.
    WebView& MakeView() { return *GameObject::Create("View")->AddComponent<WebView>(); }

    // GoogleTest builds a new fixture for each test, so each starts with a fresh world that has no
    // backend.
    Testing::TestWorld world;
};

TEST_F(WebViewTest, PathIsTheTextBetweenSchemeAndQuery) {
    struct Case {
        const char* url;
        const char* path;
    } cases[] = {
        {"curova://message?data=e30=", "message"},
        {"curova://loaded", "loaded"},
        {"curova://a/b?x?y", "a/b"},
        {"curova:message?data=", "message"},
        {"curova://", ""},
        {"curova://?data=e30=", ""},
    };
    // The cases cover a second "?", which belongs to the query, a scheme without slashes, and
    // empty paths with and without a query.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PageMessage::PathOf(c.url), c.path);
    }
}

TEST_F(WebViewTest, SettingsReachTheBackendWhenInstalledAndOnEveryChange) {
    EXPECT_FALSE(WebViewBackend::IsAvailable());
    // Set before there is a backend: the world must remember it and hand it over on install.
    WebViewBackend::SetAllowAutoPlay(true);
    FakeWebView& fake = FakeWebView::Install();
    EXPECT_TRUE(WebViewBackend::IsAvailable());
    // Installing sends the current settings once; the earlier change is not replayed as a call of
    // its own.
    ASSERT_EQ(fake.settings.size(), 1u);
    EXPECT_TRUE(fake.settings.back().allowAutoPlay);

    WebViewBackend::SetWebContentsDebuggingEnabled(true);
    WebViewBackend::SetLogLevel(WebViewLogLevel::Verbose);
    WebViewBackend::SetAllowInlinePlay(true);
    WebViewBackend::SetMessageScheme("Curova-Test");
    // One call from the install and one for each of the four changes make 5.
    ASSERT_EQ(fake.settings.size(), 5u);
    const WebViewProcessSettings& last = fake.settings.back();
    EXPECT_TRUE(last.webContentsDebugging);
    EXPECT_EQ(last.logLevel, WebViewLogLevel::Verbose);
    EXPECT_TRUE(last.allowInlinePlay);
    EXPECT_EQ(last.messageScheme, "curova-test");

    Testing::LogCapture log;
    // The ":" makes this an invalid scheme, so the previous one stays and one error is logged.
    WebViewBackend::SetMessageScheme("curova://");
    EXPECT_EQ(WebViewBackend::settings().messageScheme, "curova-test");
    EXPECT_EQ(log.Count(LogLevel::Error, "Not a URL scheme"), 1);
}

TEST_F(WebViewTest, RecordsLoadsAppearanceAndCacheCleans) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    view.Load("https://plaxi.example.org/page");
    view.SetFrame(Rect(10.f, 20.f, 300.f, 400.f));
    view.SetCalloutEnabled(false);
    view.SetZoomEnabled(false);
    view.SetDragInteractionEnabled(false);
    view.SetContentInsetAdjustment(false);
    view.SetBackgroundColor(Color(0.f, 0.f, 0.f, 0.f));
    view.CleanCache();

    FakeWebView::View& peer = fake.last();
    EXPECT_EQ(peer.loads, std::vector<std::string>{"https://plaxi.example.org/page"});
    EXPECT_EQ(view.url(), "https://plaxi.example.org/page");
    const WebViewAppearance& now = peer.appearance();
    // The view has not been shown, yet its other settings have already reached the peer.
    EXPECT_FALSE(now.visible);
    EXPECT_EQ(now.frame.x, 10.f);
    // The last of several Apply calls still carries the first change, because each call sends the
    // whole appearance.
    EXPECT_EQ(now.frame.height, 400.f);
    EXPECT_FALSE(now.calloutEnabled);
    EXPECT_FALSE(now.zoomEnabled);
    EXPECT_FALSE(now.dragInteractionEnabled);
    EXPECT_FALSE(now.adjustsContentInsets);
    EXPECT_EQ(now.backgroundColor.a, 0.f);
    EXPECT_EQ(peer.cacheCleans, 1);

    // The page moves by itself here, without a Load from the game.
    fake.ChangeAddress("https://plaxi.example.org/next");
    EXPECT_EQ(view.url(), "https://plaxi.example.org/page");  // reported, not yet delivered
    world.Step();
    EXPECT_EQ(view.url(), "https://plaxi.example.org/next");
}

TEST_F(WebViewTest, ANewViewCoversTheScreen) {
    FakeWebView& fake = FakeWebView::Install();
    MakeView();
    // No frame was set, so this is the one from the constructor, applied when the view woke.
    const Rect frame = fake.last().appearance().frame;
    EXPECT_EQ(frame.x, 0.f);
    EXPECT_EQ(frame.width, static_cast<float>(Screen::width()));
    EXPECT_EQ(frame.height, static_cast<float>(Screen::height()));
}

TEST_F(WebViewTest, EvaluationsFinishOnTheFrameLoopWithTheBackendsResult) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    // The fake now keeps evaluations open until FinishEvaluations, like a page whose scripts are
    // still running.
    fake.holdEvaluations = true;
    std::vector<ScriptResult> results;
    view.EvaluateJavaScript("1+1", [&](const ScriptResult& r) { results.push_back(r); });
    view.EvaluateJavaScript("2+2", [&](const ScriptResult& r) { results.push_back(r); });
    world.StepFrames(3);
    EXPECT_TRUE(results.empty());  // no time-out: only the page ends an evaluation

    fake.FinishEvaluations({false, {}, "ReferenceError: eventFn is not defined"});
    EXPECT_TRUE(results.empty());  // never inside the backend's call
    world.Step();
    // Both open evaluations get the same failure, each through its own callback.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].success);
    EXPECT_EQ(results[1].error, "ReferenceError: eventFn is not defined");
    EXPECT_EQ(fake.last().scripts, (std::vector<std::string>{"1+1", "2+2"}));
}

TEST_F(WebViewTest, WithoutABackendCallsStillSettle) {
    WebView& view = MakeView();
    std::optional<ScriptResult> result;
    bool shown = false;
    view.Load("https://plaxi.example.org/");
    // The view has no peer, so the failure comes from the view's own queued call.
    view.EvaluateJavaScript("1", [&](const ScriptResult& r) { result = r; });
    view.Show(true, TransitionEdge::None, 0.5f, [&] { shown = true; });
    // One step is enough for the evaluation; the fade needs its time as well.
    world.Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    // This covers the full half second of the fade, which ends although there is no peer to draw
    // it.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(view.isShown());
}

TEST_F(WebViewTest, MessagesCarryPathOriginAndFrame) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    std::vector<PageMessage> messages;
    view.OnMessageReceived().Add(Listener<WebView&, const PageMessage&>::Of(
        [&](WebView& from, const PageMessage& m) {
            // The delegate passes the view itself, so one listener can serve several views.
            EXPECT_EQ(&from, &view);
            messages.push_back(m);
        }));
    // The sender's address has capitals, the default port, a path and a query; the origin expected
    // below keeps just the lower-case scheme and host.
    fake.SendMessage("curova://message?data=e30=", "HTTPS://Plaxi.Example.org:443/page?x=1", true);
    // A data: address has an opaque origin, which is reported as the text "null".
    fake.SendMessage("curova://loaded", "data:text/html,hi", false);
    // Both messages are still queued, and must later arrive in the order they were sent.
    EXPECT_TRUE(messages.empty());
    world.Step();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].url, "curova://message?data=e30=");
    EXPECT_EQ(messages[0].path, "message");
    EXPECT_EQ(messages[0].origin, "https://plaxi.example.org");
    EXPECT_TRUE(messages[0].isMainFrame);
    EXPECT_EQ(messages[1].path, "loaded");
    EXPECT_EQ(messages[1].origin, "null");
    EXPECT_FALSE(messages[1].isMainFrame);
}

TEST_F(WebViewTest, ASubscriberThatThrowsIsLoggedAndTheFrameGoesOn) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    view.OnMessageReceived().Add(Listener<WebView&, const PageMessage&>::Of(
        [](WebView&, const PageMessage&) { throw std::runtime_error("subscriber failed"); }));
    Testing::LogCapture log;
    fake.SendMessage("curova://message?data=e30=", "https://plaxi.example.org/");
    // The step itself must return normally: the exception is caught around the delegate call and
    // logged once.
    world.Step();
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("subscriber failed"));
}

TEST_F(WebViewTest, FadeAndSlideRunOverTheDurationThenComplete) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    int shown = 0;
    view.Show(true, TransitionEdge::Bottom, 1.f, [&] { ++shown; });
    // Shown counts from the start of the transition, not from its end.
    EXPECT_TRUE(view.isShown());
    world.StepSeconds(0.5f);
    const WebViewAppearance middle = fake.last().appearance();
    EXPECT_TRUE(middle.visible);
    // Halfway the eased progress is 0.5, so alpha is near 0.5; the wide bounds leave room for the
    // length of a frame.
    EXPECT_GT(middle.alpha, 0.2f);
    EXPECT_LT(middle.alpha, 0.8f);
    EXPECT_GT(middle.frame.y, 0.f);  // still below its place
    EXPECT_EQ(shown, 0);
    // 0.5 and 0.6 seconds make 1.1, safely past the duration of 1 second.
    world.StepSeconds(0.6f);
    EXPECT_EQ(shown, 1);
    // Once ended, the resting appearance is sent again, with no trace of the fade or the offset.
    EXPECT_EQ(fake.last().appearance().alpha, 1.f);
    EXPECT_EQ(fake.last().appearance().frame.y, 0.f);

    int hidden = 0;
    view.Hide(false, TransitionEdge::Left, 1.f, [&] { ++hidden; });
    world.StepSeconds(0.5f);
    // Sliding out to the left moves x below 0, while the view stays visible until the slide is
    // over.
    EXPECT_LT(fake.last().appearance().frame.x, 0.f);
    EXPECT_TRUE(fake.last().appearance().visible);
    world.StepSeconds(0.6f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view.isShown());
    EXPECT_FALSE(fake.last().appearance().visible);
}

TEST_F(WebViewTest, WithoutFadeOrEdgeTheViewSwitchesAtOnceAndCompletesOnTheNextFrame) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    int completed = 0;
    // The 2 seconds have no effect, since there is neither a fade nor an edge to animate.
    view.Show(false, TransitionEdge::None, 2.f, [&] { ++completed; });
    // The peer is told within the call itself; only the callback waits for the frame loop.
    EXPECT_TRUE(fake.last().appearance().visible);
    EXPECT_EQ(completed, 0);
    world.Step();
    EXPECT_EQ(completed, 1);
    view.Hide(false, TransitionEdge::None, 2.f, [&] { ++completed; });
    // An unanimated hide also takes effect at once, without waiting for the transition to end.
    EXPECT_FALSE(fake.last().appearance().visible);
    world.Step();
    EXPECT_EQ(completed, 2);
}

TEST_F(WebViewTest, AReplacedTransitionStillCompletes) {
    FakeWebView::Install();
    WebView& view = MakeView();
    std::vector<std::string> ends;
    view.Show(true, TransitionEdge::None, 1.f, [&] { ends.push_back("show"); });
    world.StepSeconds(0.2f);
    // Replaces the show after 0.2 of its 1 second, which queues the show's callback.
    view.Hide(true, TransitionEdge::None, 1.f, [&] { ends.push_back("hide"); });
    world.Step();
    // Only the replaced show has completed; the hide has just begun its own full second.
    EXPECT_EQ(ends, std::vector<std::string>{"show"});
    world.StepSeconds(1.f);
    EXPECT_EQ(ends, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(view.isShown());
}

TEST_F(WebViewTest, ADestroyedViewCallsNothingBackAndDropsItsPeer) {
    FakeWebView& fake = FakeWebView::Install();
    WebView& view = MakeView();
    int calls = 0;
    // Three callbacks are set up to be pending at the destroy: a script's, a transition's and a
    // message's.
    view.EvaluateJavaScript("1", [&](const ScriptResult&) { ++calls; });
    view.Show(true, TransitionEdge::None, 1.f, [&] { ++calls; });
    view.OnMessageReceived().Add(Listener<WebView&, const PageMessage&>::Of([&](WebView&, const PageMessage&) { ++calls; }));
    fake.SendMessage("curova://message?data=e30=", "https://plaxi.example.org/");
    // The message is already queued at this point, so it has to be dropped on delivery and not on
    // arrival.
    World::Current().Destroy(&view.gameObject());
    // Longer than the 1 second fade, so a transition that was still running would have completed
    // by now.
    world.StepSeconds(1.5f);
    EXPECT_EQ(calls, 0);
    // The fake keeps its record of the view after the peer has gone, which is why it can still be
    // asked.
    EXPECT_TRUE(fake.last().destroyed);
}

}  // namespace
}  // namespace Engine::Web
