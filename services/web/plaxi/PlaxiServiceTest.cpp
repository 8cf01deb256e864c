#include "services/web/plaxi/PlaxiService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"
#include "services/web/plaxi/WebViewData.h"

namespace Runtime::Plaxi {
namespace {

using Engine::Text::JsonNode;

// The snapshot of a fresh install, with what the machine reports in angle brackets.
constexpr const char* kFreshInstall =
    R"({"mixpanelToken":"app-panel-token","applicationId":"<id>","applicationVersion":"<version>",)"
    R"("deviceId":"Pixel 7-4f1c2b7e-0d5a-4c9b-8e21-6a3f9d0b5c17","accountId":0,"accountIdLoaded":false,)"
    R"("AJWT":"","AJWTloaded":false,"QELHost":"https://qel.curova.invalid","session":1,"locale":"en",)"
    R"("abTest":{},"abTestLoaded":false,"country":null,"deviceOS":"<os>","deviceModel":"<model>",)"
    R"("deviceProcessorType":"<processor>","deviceProcessorCount":"<processors>","variant":"","isOldUser":false,)"
    R"("versions":["<version>"],"sandbox":true})";

// The payload of a snapshot with the machine's values put back in angle brackets.
std::string Anonymised(JsonNode data) {
    const struct { const char* member; JsonNode value; } machine[] = {
        {"applicationId", Engine::Application::identifier()},
        {"applicationVersion", Engine::Application::version()},
        {"deviceOS", Engine::SystemInfo::operatingSystem()},
        {"deviceModel", Engine::SystemInfo::deviceModel()},
        {"deviceProcessorType", Engine::SystemInfo::processorType()},
        {"deviceProcessorCount", Engine::SystemInfo::processorCount()},
    };
    const char* placeholders[] = {"<id>", "<version>", "<os>", "<model>", "<processor>", "<processors>"};
    for (std::size_t i = 0; i < std::size(machine); ++i) {
        EXPECT_EQ(data.at(machine[i].member), machine[i].value) << machine[i].member;
        data[machine[i].member] = placeholders[i];
    }
    if (data.at("versions") == JsonNode::array({Engine::Application::version()})) data["versions"] = {"<version>"};
    return data.dump();
}

class PlaxiServiceTest : public Testing::PlaxiServiceFixture {
protected:
    // The events relayed since the last call, by name.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names = services->events.Names();
        services->events.events.clear();
        return names;
    }
    std::string SentIn(const JsonNode& message, const char* member) { return message.at(member).get<std::string>(); }
};

TEST_F(PlaxiServiceTest, TheSnapshotOfAFreshInstallGoesOutAtSetUpAndOnEveryTrigger) {
    Start();
    std::vector<JsonNode> snapshots = TakeSnapshots();
    ASSERT_EQ(snapshots.size(), 1u) << "one at set-up, though the page never asked";
    EXPECT_EQ(Anonymised(snapshots[0].at("payload")), kFreshInstall);
    EXPECT_EQ(SentIn(snapshots[0], "instance"), "");  // no request to answer
    EXPECT_EQ(SentIn(snapshots[0], "reqId"), "");
    EXPECT_EQ(PlaxiService::Instance(), &services->plaxi);

    Page("getData", "null", "g7");
    snapshots = TakeSnapshots();
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(SentIn(snapshots[0], "instance"), "page");
    EXPECT_EQ(SentIn(snapshots[0], "reqId"), "g7");

    Engine::Text::Localization::SetCurrentLanguage("de");
    run->world.Step();
    snapshots = TakeSnapshots();
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].at("payload").at("locale"), "de");

    // The A/B tests publish: the map reaches the web-view service and the page.
    SignInAtTheBackend();
    TakeSent();
    Engine::Async::Task<> started = services->tests.StartAsync({});
    ASSERT_TRUE(run->world.StepWhile([&] { return !started.IsCompleted(); }));
    run->world.Step();
    snapshots = TakeSnapshots();
    ASSERT_EQ(snapshots.size(), 1u);
    const JsonNode& published = snapshots[0].at("payload");
    EXPECT_EQ(published.at("abTest").dump(), R"({"1":"android_monetization_Molarist_test1_var1","101":"carousel_fast",)"
                                             R"("7":"plaxi_shared_var","8":"plaxi_shared_var","12":"plainvariant"})");
    EXPECT_EQ(published.at("abTestLoaded"), true);
    EXPECT_EQ(service().ActiveAbTest().at(101), "carousel_fast");
    EXPECT_EQ(service().MinAppVersion(), Engine::Application::version());
}

TEST_F(PlaxiServiceTest, TheSnapshotReadsTheAccountAtEverySend) {
    Start();
    TakeSent();
    services->fakeAccount.userId = 4711;
    services->fakeAccount.userKnown = true;
    services->fakeAccount.ajwt = "eyJ.token.from-the-store";
    services->fakeAccount.ajwtStored = true;
    services->plaxi.SendCurrentDataToPlaxi();
    run->world.Step();
    const std::vector<JsonNode> snapshots = TakeSnapshots();
    ASSERT_EQ(snapshots.size(), 1u);
    const JsonNode& data = snapshots[0].at("payload");
    EXPECT_EQ(data.at("accountId"), 4711);
    EXPECT_EQ(data.at("accountIdLoaded"), true);
    EXPECT_EQ(data.at("AJWT"), "eyJ.token.from-the-store");
    EXPECT_EQ(data.at("AJWTloaded"), true);
    for (const std::string& line : log.messages()) EXPECT_EQ(line.find("token.from-the-store"), std::string::npos) << line;
}

TEST_F(PlaxiServiceTest, TheListedEventsGetTheirTimeFromThePageLoadAsText) {
    Start();
    services->events.events.clear();
    struct Case { const char* name; JsonNode properties; bool getsTime; } cases[] = {
        {"plaxi_init", JsonNode::object(), true},
        {"plaxi_instance_loading", JsonNode::object(), true},
        {"plaxi_instance_ready", JsonNode::object(), true},
        {"plaxi_ready", {{"a", "1"}}, true},
        {"plaxi_loader", JsonNode::object(), true},
        {"plaxi_loader_failed", JsonNode::object(), true},
        {"plaxi_show", JsonNode::object(), true},
        {"Plaxi_init", JsonNode::object(), false},
        {"plaxi_start_loading", JsonNode::object(), false},
        {"url_detected_download", {{"app", "x"}}, false},
    };
    int uploads = services->events.forcedUploads;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service().SendAnalyticsEvent()(c.name, c.properties);
        ASSERT_EQ(services->events.events.size(), 1u);
        const JsonNode& sent = services->events.events[0].second;
        EXPECT_EQ(services->events.events[0].first, c.name);
        if (c.getsTime) {
            JsonNode expected = c.properties;
            expected["time_from_psl"] = std::to_string(service().GetTimeFromPSLInSeconds());
            EXPECT_EQ(sent.dump(), expected.dump());
            EXPECT_TRUE(sent.at("time_from_psl").is_string());
        } else {
            EXPECT_EQ(sent.dump(), c.properties.dump());
        }
        EXPECT_EQ(services->events.forcedUploads, ++uploads) << "uploaded at once";
        EXPECT_TRUE(log.Contains(std::string("send event from web ") + c.name));
        services->events.events.clear();
    }

    // An event that holds the property already is recorded with the value it holds.
    service().SendAnalyticsEvent()("plaxi_ready", {{"time_from_psl", "41"}, {"b", "2"}});
    ASSERT_EQ(services->events.events.size(), 1u);
    EXPECT_EQ(services->events.events[0].second.dump(), R"({"time_from_psl":"41","b":"2"})");
    EXPECT_EQ(services->events.forcedUploads, ++uploads);
}

TEST_F(PlaxiServiceTest, PlacementRequestsAreRefusedWhileTheirNameIsBlocked) {
    Start();
    TakeSent();
    services->events.events.clear();
    // The placements the page was asked to open since the last call, with their request ids.
    const auto opened = [&] {
        std::vector<std::pair<std::string, std::string>> placements;
        for (const JsonNode& message : TakeMessages()) {
            if (message.at("eventName") == "openPageByPlacement")
                placements.emplace_back(message.at("payload").at("placement"), message.at("reqId"));
        }
        return placements;
    };
    const auto shown = [&] {
        std::vector<std::pair<std::string, bool>> shows;
        for (const auto& [name, properties] : services->events.events) {
            if (name == "plaxi_show") shows.emplace_back(properties.at("placement"), properties.at("is_Plaxi_ready"));
        }
        services->events.events.clear();
        return shows;
    };
    using Shows = std::vector<std::pair<std::string, bool>>;
    Engine::Async::CancellationTokenSource caller;

    auto first = services->plaxi.ShowOnPlacementAsync("authButtonTap", caller.token());
    auto twice = services->plaxi.ShowOnPlacementAsync("authButtonTap", caller.token());
    auto other = services->plaxi.ShowOnPlacementAsync("mainScreenStart", caller.token());
    run->world.Step();
    ASSERT_TRUE(twice.IsCompleted());
    EXPECT_FALSE(twice.GetResult());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(other.IsCompleted());
    auto requests = opened();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].first, "authButtonTap");
    EXPECT_EQ(requests[1].first, "mainScreenStart");
    EXPECT_EQ(shown(), (Shows{{"authButtonTap", false}, {"mainScreenStart", false}})) << "before the page is ready";

    // The page opens its browser for the last request: every name is free again.
    Page("ready");
    Page("openBrowser", "null", requests[1].second);
    EXPECT_TRUE(service().PlacementBlockers().empty());
    auto again = services->plaxi.ShowOnPlacementAsync("authButtonTap", caller.token());
    run->world.Step();
    EXPECT_FALSE(again.IsCompleted());
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_EQ(shown(), (Shows{{"authButtonTap", true}}));

    Page("close");
    run->world.Step();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.GetResult()) << "the page closed it";

    // A cancelled request answers false and keeps its name blocked.
    auto cancelled = services->plaxi.ShowOnPlacementAsync("rateButtonTap", caller.token());
    caller.Cancel();
    run->world.Step();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.GetResult());
    const auto& blockers = service().PlacementBlockers();
    EXPECT_NE(std::find(blockers.begin(), blockers.end(), "rateButtonTap"), blockers.end());
}

TEST_F(PlaxiServiceTest, WithoutAPageMessageSenderNothingIsSentOrAsked) {
    Start();
    PlaxiService unwired(service(), nullptr, run->messaging, run->config, services->analytics, services->fakeAccount,
                         services->tests, services->events, services->check, services->data);
    TakeSent();
    services->events.events.clear();
    auto refused = unwired.ShowOnPlacementAsync("authButtonTap", {});
    unwired.SendCurrentDataToPlaxi();
    run->world.Step();
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.GetResult());
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(services->events.events.empty());
    EXPECT_TRUE(service().PlacementBlockers().empty());
}

TEST_F(PlaxiServiceTest, RegainedFocusRaisesOnFocusTellsThePageAndAsksForTheAppFocusPlacement) {
    Start();
    TakeSent();
    services->events.events.clear();
    std::vector<std::string> order;
    services->plaxi.OnFocus().Add(Engine::Listener<>::Of([&] { order.push_back("OnFocus:" + std::to_string(TakeSent().size())); }));

    Engine::Application::NotifyFocusChanged(false);
    run->world.Step();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(TakeSent().empty()) << "losing focus sends nothing";

    Engine::Application::NotifyFocusChanged(true);
    run->world.Step();
    EXPECT_EQ(order, std::vector<std::string>{"OnFocus:0"});
    std::vector<std::string> names;
    for (const JsonNode& message : TakeMessages()) names.push_back(message.at("eventName"));
    EXPECT_EQ(names, (std::vector<std::string>{"appFocus", "openPageByPlacement"}));
    EXPECT_EQ(services->events.Names(), std::vector<std::string>{"plaxi_show"});
    EXPECT_EQ(service().PlacementBlockers(), std::vector<std::string>{"appFocus"});
}

TEST_F(PlaxiServiceTest, DisposingEndsEverySubscriptionAndTheAppFocusRequest) {
    Start();
    Engine::Application::NotifyFocusChanged(false);
    Engine::Application::NotifyFocusChanged(true);
    run->world.Step();
    ASSERT_EQ(service().PlacementBlockers(), std::vector<std::string>{"appFocus"});
    TakeSent();
    services->events.events.clear();
    int sounds = 0, browsers = 0;
    services->plaxi.PlaySound().Add(Engine::Listener<const std::string&>::Of([&](const std::string&) { ++sounds; }));
    services->plaxi.BrowserOpened().Add(Engine::Listener<bool>::Of([&](bool) { ++browsers; }));

    services->plaxi.Dispose();
    EXPECT_EQ(PlaxiService::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Plaxi] Placement appFocus finished with result: False"));

    Engine::Application::NotifyFocusChanged(false);
    Engine::Application::NotifyFocusChanged(true);
    Page("getData", "null", "g2");
    Page("playSound", R"({"sound": "callParents"})");
    Page("openBrowser", "null", "");
    Page("applyAJWT", R"({"ajwt": "eyJ.late"})");
    Engine::Text::Localization::SetCurrentLanguage("de");
    service().SendAnalyticsEvent()("plaxi_ready", JsonNode::object());
    service().PlaxiStartLoading()();
    service().checkInstalledAppsOnStartup()({"com.curova.invalid.farm"});
    run->world.Step();
    EXPECT_TRUE(TakeSnapshots().empty());
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(browsers, 0);
    EXPECT_TRUE(services->fakeAccount.signedWith.empty());
    EXPECT_TRUE(services->events.events.empty());
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(PlaxiServiceTest, ThePagesRequestsReachTheirHandlers) {
    Start();
    auto& opener = Engine::RecordingUrlOpener::Install();
    std::vector<std::string> sounds;
    std::vector<bool> browser;
    services->plaxi.PlaySound().Add(Engine::Listener<const std::string&>::Of([&](const std::string& s) { sounds.push_back(s); }));
    services->plaxi.BrowserOpened().Add(Engine::Listener<bool>::Of([&](bool opened) { browser.push_back(opened); }));

    Page("playSound", R"({"sound": "callParents"})");
    Page("openBrowser", "null", "");
    Page("close");
    Page("refreshAccountData");
    Page("applyAJWT", R"({"ajwt": "eyJ.page.token"})");
    Page("openLink", R"({"url": "https://example.test/a?b=1"})");
    EXPECT_EQ(sounds, std::vector<std::string>{"callParents"});
    EXPECT_EQ(browser, (std::vector<bool>{true, false}));
    EXPECT_EQ(services->fakeAccount.updates, 1);
    EXPECT_EQ(services->fakeAccount.signedWith, std::vector<std::string>{"eyJ.page.token"});
    for (const std::string& line : log.messages()) EXPECT_EQ(line.find("page.token"), std::string::npos) << line;

    // Store ids are one path segment of the store's address.
    struct Case { const char* id; const char* opened; } stores[] = {
        {"id1234567", "itms-apps://apps.apple.com/app/id1234567"},
        {"../admin?x=1", "itms-apps://apps.apple.com/app/..%2Fadmin%3Fx%3D1"},
        {"..", "itms-apps://apps.apple.com/app/%2E%2E"},
    };
    for (const Case& c : stores) Page("openStore", JsonNode{{"id", c.id}}.dump());
    std::vector<std::string> expected{"https://example.test/a?b=1"};
    for (const Case& c : stores) expected.push_back(c.opened);
    EXPECT_EQ(opener.opened, expected);

    services->plaxi.SetNonBannerArea(true);
    EXPECT_TRUE(log.Contains("non banner area set True"));
}

TEST_F(PlaxiServiceTest, InstalledAppChecksAreAnsweredFromTheDevicesPackages) {
    run->device.installedPackages = {"com.curova.invalid.farm"};
    Start();
    TakeSent();
    const auto answers = [&] {
        std::vector<std::string> installed;
        for (const JsonNode& message : TakeMessages()) {
            if (message.at("eventName") == "installedApps") installed.push_back(message.at("payload").dump());
        }
        return installed;
    };
    Page("checkInstalledApps", R"({"apps": ["com.curova.invalid.farm", "com.other.app"]})");
    run->world.Step();
    EXPECT_EQ(answers(), std::vector<std::string>{R"({"com.curova.invalid.farm":true,"com.other.app":false})"});

    Page("checkInstalledApps", R"({"apps": []})");
    run->world.Step();
    EXPECT_EQ(answers(), std::vector<std::string>{"{}"});

    // An id given twice: no answer, logged.
    Page("checkInstalledApps", R"({"apps": ["com.other.app", "com.other.app"]})");
    run->world.Step();
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "the app id com.other.app is given twice"), 1);
}

}  // namespace
}  // namespace Runtime::Plaxi
