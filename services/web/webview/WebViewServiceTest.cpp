/*
 * Runs the web view service against a fake web view backend and checks what the page, the screen
 * and the stored preferences see. A test feeds in page messages with Page(), moves a simulated
 * clock through run->world, then reads what went back to the page with TakeSent() or
 * TakeSentNames(). Both empty the queue, so a test first discards messages it does not want to
 * count. Callbacks are attached before Initialize() when start-up is meant to reach them, and
 * Restart() swaps in a new run to show what survives in PlayerPrefs.
 */
#include "services/web/webview/WebViewService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "services/web/webview/WebViewServiceFixture.h"

namespace External::WV::WebView {
namespace {

using Engine::Text::JsonNode;

class WebViewServiceTest : public Testing::WebViewServiceFixture {
protected:
    // Looks the view up through `run` on each call, so after Restart() it gives the view of the
    // new run rather than a stale one. A view must already have been made, which start-up does.
    Engine::Testing::FakeWebView::View& View() { return run->fake.last(); }
    // Dereferences the pointer unchecked, so call it after Initialize(); the first test asserts
    // that start-up makes it non-null.
    Engine::Web::WebView& Component() { return *run->messaging.WebView(); }

    // Starts a placement request and returns its id, which the page's "openBrowser" must carry.
    std::string RequestPlacement() {
        // The task is kept in a member because the request is still waiting for the page when this
        // function returns. A second call replaces the first task.
        _request = run->messaging.OpenPageByPlacementAsync("authButtonTap", {});
        run->world.Step();
        // Draining the queue here also keeps the request's own messages out of later checks.
        // back() needs at least one message, which the Step() above has to produce.
        const std::vector<std::string> sent = TakeSent();
        return JsonNode::parse(sent.back()).at("reqId").get<std::string>();
    }

private:
    Engine::Async::Task<bool> _request;
};

TEST_F(WebViewServiceTest, StartUpMakesOneHiddenTransparentFullScreenViewAndLoadsThePage) {
    int startLoading = 0;
    // Attached before Initialize(), because the first load happens during start-up; a test below
    // attaches it afterwards and gets no call.
    service().SetPlaxiStartLoading([&] { ++startLoading; });
    service().Initialize();
    run->world.Step();

    EXPECT_TRUE(Engine::Web::WebViewBackend::settings().allowAutoPlay);  // the helper's Init ran
    ASSERT_EQ(run->fake.views.size(), 1u);
    ASSERT_NE(run->messaging.WebView(), nullptr);
    const Engine::Web::WebViewAppearance& appearance = View().appearance();
    EXPECT_FALSE(appearance.visible);
    EXPECT_EQ(appearance.frame, Engine::Rect(0.f, 0.f, 1920.f, 1080.f));
    EXPECT_EQ(appearance.backgroundColor.a, 0.f);
    EXPECT_FALSE(appearance.backButtonEnabled);
    EXPECT_EQ(View().loads, (std::vector<std::string>{kPage}));
    EXPECT_EQ(startLoading, 1);
    EXPECT_EQ(service().GetTimeFromPSLInSeconds(), 0);
    EXPECT_FALSE(service().ConsentRequired());
    EXPECT_FALSE(service().ConsentPassed());
}

// Asking for the data at 3 s stops the reload timer. Without it, the 33 s stepped here would hold
// loads at 0, 6, 12, 18, 24 and 30 s, six in place of the one expected.
TEST_F(WebViewServiceTest, ThePageIsReloadedEverySixSecondsUntilItAsksForItsData) {
    service().Initialize();
    run->world.StepSeconds(3.f);
    Page("getData");
    run->world.StepSeconds(30.f);
    EXPECT_EQ(View().loads.size(), 1u);
}

TEST_F(WebViewServiceTest, APageThatNeverAsksIsLoadedAtZeroSixTwelveAndEighteenSeconds) {
    int startLoading = 0;
    service().Initialize();
    service().SetPlaxiStartLoading([&] { ++startLoading; });  // attached too late: never called
    // `until` is time since the start and `loads` the running total. Each pair sits 0.1 s either
    // side of a reload, so the frame length does not decide the result: at 5.9 s there is one
    // load, at 6.1 s there are two.
    struct Case { float until; std::size_t loads; } cases[] = {{5.9f, 1}, {6.1f, 2}, {11.9f, 2}, {12.1f, 3}, {18.1f, 4}};
    float now = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.until);
        // Steps by the difference, since the cases hold absolute times: 5.9, then 0.2, then 5.8
        // and so on.
        run->world.StepSeconds(c.until - now);
        now = c.until;
        EXPECT_EQ(View().loads.size(), c.loads);
    }
    EXPECT_EQ(startLoading, 0);
}

TEST_F(WebViewServiceTest, OpenBrowserShowsAndSendsOpenCloseHidesAndCancelLeavesTheViewHidden) {
    service().Initialize();
    run->world.Step();
    TakeSent();

    // Filled beforehand so that the check below can tell an emptied list from one that was empty
    // all along.
    service().PlacementBlockers() = {"authButtonTap"};
    // RequestPlacement() is an argument, so it runs and drains its messages before the page's
    // event is delivered. That leaves "open" as the one name to be found below.
    Page("openBrowser", "null", RequestPlacement());
    run->world.StepSeconds(1.f);
    EXPECT_TRUE(service().PlacementBlockers().empty());
    EXPECT_TRUE(View().appearance().visible);
    EXPECT_EQ(TakeSentNames(), (std::vector<std::string>{"open"}));

    service().PlacementBlockers() = {"appFocus"};
    Page("close");
    run->world.StepSeconds(1.f);
    EXPECT_FALSE(View().appearance().visible);
    // A close that starts from the page sends the name twice, while HideWebViewAsync() called
    // directly, in the next test, sends it once.
    EXPECT_EQ(TakeSentNames(), (std::vector<std::string>{"close", "close"}));
    // Closing leaves the blockers alone; opening and cancelling empty them.
    EXPECT_EQ(service().PlacementBlockers(), (std::vector<std::string>{"appFocus"}));

    service().PlacementBlockers() = {"appFocus"};
    Page("cancelBrowser", "null", RequestPlacement());
    run->world.StepSeconds(1.f);
    EXPECT_TRUE(service().PlacementBlockers().empty());
    EXPECT_FALSE(View().appearance().visible);
}

TEST_F(WebViewServiceTest, HideWebViewAsyncHidesThenSendsClose) {
    service().Initialize();
    Page("openBrowser", "null", RequestPlacement());
    run->world.StepSeconds(1.f);
    TakeSent();

    // Holding the task lets the test look at the middle of the transition: nothing is sent after
    // 0.1 s, and by 1.1 s the view is hidden and "close" has gone out.
    Engine::Async::Task<> hidden = service().HideWebViewAsync();
    run->world.StepSeconds(0.1f);
    EXPECT_TRUE(TakeSent().empty());  // the transition still runs
    run->world.StepSeconds(1.f);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(View().appearance().visible);
    EXPECT_EQ(TakeSentNames(), (std::vector<std::string>{"close"}));
}

TEST_F(WebViewServiceTest, PageStorageAnswersWhatWasSetAcrossARestart) {
    service().Initialize();
    // The steps build on each other, so their order matters. A null answer means the page must get
    // no message, as for a set. A key that was not set reads as "", keys differ by case ("a" is
    // set, "A" is not), and a stored null comes back as null rather than "".
    struct Step { const char* event; const char* payload; const char* answer; } steps[] = {
        {"storageGet", R"({"key":"never"})", R"({"value":""})"},
        {"storageSet", R"({"key":"a","value":"b"})", nullptr},
        {"storageGet", R"({"key":"a"})", R"({"value":"b"})"},
        {"storageGet", R"({"key":"A"})", R"({"value":""})"},
        {"storageSet", R"({"key":"n","value":null})", nullptr},
        {"storageGet", R"({"key":"n"})", R"({"value":null})"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.event) + " " + step.payload);
        // Drops what the step before left behind, so that the count of one below belongs to this
        // step.
        TakeSent();
        Page(step.event, step.payload);
        run->world.Step();
        const std::vector<std::string> sent = TakeSent();
        if (step.answer == nullptr) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            // Both sides are parsed, so spacing in the text makes no difference.
            EXPECT_EQ(JsonNode::parse(sent[0]).at("payload"), JsonNode::parse(step.answer));
        }
    }

    // The new run has seen no storageSet, so "b" can come only from what the earlier run saved. No
    // Initialize() follows, as Restart() already leaves the page able to talk to the service.
    Restart();
    Page("storageGet", R"({"key":"a"})");
    run->world.Step();
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonNode::parse(sent[0]).at("payload"), JsonNode::parse(R"({"value":"b"})"));
}

TEST_F(WebViewServiceTest, ADamagedStoredMapGivesEmptyStorageAWarningAndThePageStillLoads) {
    // Three kinds of damage: valid JSON that is not a map, a map whose value is not text, and text
    // that is not JSON at all.
    for (const char* stored : {R"([1,2])", R"({"a":[3]})", "not json"}) {
        SCOPED_TRACE(stored);
        Restart();
        // Written between two restarts, so that the second start is the one that reads it.
        // Clearing the log just before that start makes the expected single warning belong to it.
        Engine::PlayerPrefs::SetString("webview.webview_saved_data", stored);
        log.Clear();
        Restart();
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "webview.webview_saved_data"), 1);
        EXPECT_EQ(View().loads.size(), 1u);
        TakeSent();
        Page("storageGet", R"({"key":"a"})");
        run->world.Step();
        const std::vector<std::string> sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(JsonNode::parse(sent[0]).at("payload"), JsonNode::parse(R"({"value":""})"));
    }
}

TEST_F(WebViewServiceTest, AnalyticsEventsAreRelayedWithTheirPropertiesInOrder) {
    struct Relayed { std::string name; JsonNode properties; };
    std::vector<Relayed> relayed;
    service().SetSendAnalyticsEvent([&](const std::string& name, const JsonNode& properties) {
        relayed.push_back({name, properties});
    });
    service().Initialize();

    const auto encoded = [](const std::string& json) { return Engine::Crypto::Base64::Encode(json); };
    // `expected` is what reaches the handler, and `error` is separate because a message can be
    // dropped quietly: a null event and an empty message relay nothing and log nothing. Numbers
    // arrive as text, so 2 becomes "2". Quotes are trimmed at both ends but kept inside, so ""x"y"
    // becomes x"y. A repeated key rejects the whole event instead of letting one value win.
    struct Case { const char* name; std::string message; std::optional<JsonNode> expected; bool error; } cases[] = {
        {"good", encoded(R"({"eventName":"shown","additionalProperties":[{"key":"b","value":"1"},{"key":"a","value":2}]})"),
         JsonNode::parse(R"({"b":"1","a":"2"})"), false},
        {"quotes trimmed", encoded(R"({"eventName":"shown","additionalProperties":[{"key":"q","value":"\"\"x\"y\""}]})"),
         JsonNode::parse(R"({"q":"x\"y"})"), false},
        {"empty properties", encoded(R"({"eventName":"shown","additionalProperties":[]})"), JsonNode::object(), false},
        {"no properties", encoded(R"({"eventName":"shown"})"), std::nullopt, true},
        {"not Base64", "%%%", std::nullopt, true},
        {"not JSON", encoded("{shown"), std::nullopt, true},
        {"two equal keys", encoded(R"({"eventName":"shown","additionalProperties":[{"key":"a","value":"1"},{"key":"a","value":"2"}]})"),
         std::nullopt, true},
        {"a null event", encoded("null"), std::nullopt, false},
        {"an empty message", "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler and the log are shared by all cases, so both are emptied before each one.
        relayed.clear();
        log.Clear();
        Page("mixpanelEvent", JsonNode{{"m", c.message}}.dump());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not correct cast webview message to analytics"), c.error ? 1 : 0);
        if (c.expected) {
            ASSERT_EQ(relayed.size(), 1u);
            EXPECT_EQ(relayed[0].name, "shown");
            // Compares the dumped text because it also shows the order: "b" was sent before "a"
            // and must stay first.
            EXPECT_EQ(relayed[0].properties.dump(), c.expected->dump());  // member order included
        } else {
            EXPECT_TRUE(relayed.empty());
        }
    }
}

TEST_F(WebViewServiceTest, AFailingAnalyticsHandlerIsCaught) {
    service().SetSendAnalyticsEvent([](const std::string&, const JsonNode&) { throw std::runtime_error("relay down"); });
    service().Initialize();
    // The message itself is well formed, and empty properties are accepted above, so the logged
    // error can come only from the handler's exception. Page() returning normally shows that the
    // exception does not escape.
    Page("mixpanelEvent",
         JsonNode{{"m", Engine::Crypto::Base64::Encode(R"({"eventName":"e","additionalProperties":[]})")}}.dump());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not correct cast webview message to analytics"), 1);
}

TEST_F(WebViewServiceTest, ShareTextOpensTheShareSheetWithTheDecodedText) {
    service().Initialize();
    // The text arrives as character codes: 72 is H and 105 is i. The empty list that follows must
    // not open the sheet, hence a single shared entry.
    Page("shareText", R"({"c":[72,105]})");
    Page("shareText", R"({"c":[]})");
    EXPECT_EQ(run->device.shared, (std::vector<std::string>{"Hi"}));
}

TEST_F(WebViewServiceTest, RotateScreenLimitsTheOrientationsFitsTheViewAndAnswers) {
    service().Initialize();
    int rotations = 0;
    service().OnScreenRotation().Add(Engine::Listener<>::Of([&] { ++rotations; }));
    struct Case { bool vertical; bool portrait; bool landscape; } cases[] = {{true, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical);
        rotations = 0;
        TakeSent();
        // The test turns the simulated device itself, so the frame check below has a different
        // size to match in each case.
        Engine::Screen::SetSize(c.vertical ? 1080 : 1920, c.vertical ? 1920 : 1080);
        Page("rotateScreen", c.vertical ? R"({"p":true})" : R"({"p":false})");
        EXPECT_EQ(Engine::Screen::autorotateToPortrait(), c.portrait);
        EXPECT_EQ(Engine::Screen::autorotateToPortraitUpsideDown(), c.portrait);
        EXPECT_EQ(Engine::Screen::autorotateToLandscapeLeft(), c.landscape);
        EXPECT_EQ(Engine::Screen::autorotateToLandscapeRight(), c.landscape);
        // The orientation stays on automatic; the four flags above are what restrict it, so the
        // device may still flip between the two allowed ways up.
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation);

        const float start = Engine::Time::unscaledTime();
        // Takes times since the request and steps only the remainder, so any overshoot of one step
        // does not add up over the next. The pairs 0.28 and 0.32, then 1.75 and 1.85, close in on
        // the moment the view is fitted and the moment the page is answered.
        const auto stepTo = [&](float seconds) { run->world.StepSeconds(start + seconds - Engine::Time::unscaledTime()); };
        stepTo(0.28f);
        EXPECT_EQ(rotations, 0);
        stepTo(0.32f);
        EXPECT_EQ(rotations, 1);
        EXPECT_EQ(Component().frame(), Engine::Rect(0.f, 0.f, static_cast<float>(Engine::Screen::width()),
                                                    static_cast<float>(Engine::Screen::height())));
        stepTo(1.75f);
        EXPECT_TRUE(TakeSent().empty());
        stepTo(1.85f);
        EXPECT_EQ(TakeSentNames(), (std::vector<std::string>{"rotationComplete"}));
    }
    // The screen settings are static and would otherwise carry over into later tests.
    Engine::Screen::ResetOrientationForTesting();
}

TEST_F(WebViewServiceTest, TwoRotationsHalfASecondApartAreBothAnsweredWithTheLaterRequest) {
    service().Initialize();
    // The third argument is the request id that the answer carries back.
    Page("rotateScreen", R"({"p":true})", "first");
    run->world.StepSeconds(0.5f);
    Page("rotateScreen", R"({"p":false})", "second");
    EXPECT_TRUE(Engine::Screen::autorotateToLandscapeLeft());
    TakeSent();
    run->world.StepSeconds(1.35f);  // 1.85 s after the first
    std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The first wait ends here but answers with "second": the id is the latest one at the time of
    // sending, not the one that began the wait.
    EXPECT_EQ(JsonNode::parse(sent[0]).at("reqId"), "second");
    // 0.5 + 1.35 + 0.5 = 2.35 s after the first request. The second wait was not cancelled or
    // merged, so the same id is sent again.
    run->world.StepSeconds(0.5f);  // 1.85 s after the second
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonNode::parse(sent[0]).at("reqId"), "second");
    Engine::Screen::ResetOrientationForTesting();
}

TEST_F(WebViewServiceTest, RotationWaitsStallWhileTimeStandsStill) {
    service().Initialize();
    TakeSent();
    Engine::Time::SetTimeScale(0.f);
    Page("rotateScreen", R"({"p":true})");
    // Five seconds is well past the usual 1.85, so silence here shows that the waits count scaled
    // time.
    run->world.StepSeconds(5.f);
    EXPECT_TRUE(TakeSent().empty());
    // Puts the shared time scale back, which also lets the waits go on from where they stalled.
    Engine::Time::SetTimeScale(1.f);
    run->world.StepSeconds(1.85f);
    EXPECT_EQ(TakeSentNames(), (std::vector<std::string>{"rotationComplete"}));
    Engine::Screen::ResetOrientationForTesting();
}

}  // namespace
}  // namespace External::WV::WebView
