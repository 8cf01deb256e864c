#include "services/web/messaging/InstalledAppsCheckService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "services/web/AppIdCheck.h"
#include "services/web/webview/WebViewServiceFixture.h"

namespace External::WV::CheckInstalledApps {
namespace {

using Engine::Text::JsonNode;

// Two runs of the game over one preferences file, each with the services started as the
// services scope starts them.
class InstalledAppsCheckTest : public WebView::Testing::WebViewServiceFixture {
protected:
    struct Event { std::string name; std::string properties; };

    // A new run; `snapshot` (when set) answers the first launch's check.
    void StartRun(std::function<void(InstalledAppsCheckService&, const std::vector<std::string>&)> snapshot) {
        check.reset();
        Restart();
        const AppIdCheck& rows = *Engine::Assets::Current().Load<AppIdCheck>(AppIdCheck::kPath);
        check = std::make_unique<InstalledAppsCheckService>(run->messaging, service(), rows);
        service().SetSendAnalyticsEvent([this](const std::string& name, const JsonNode& properties) {
            events.push_back({name, properties.dump()});
        });
        if (snapshot) {
            service().SetCheckInstalledAppsOnStartup([this, snapshot](const std::vector<std::string>& ids) {
                snapshotIds.push_back(ids);
                snapshot(*check, ids);
            });
        }
        check->Start();
    }
    // The page asks; returns the events it caused and checks the page got its answer.
    std::vector<Event> Report(const InstalledAppsCheckService::InstalledApps& apps) {
        events.clear();
        TakeSent();
        check->AppIsInstalled(apps);
        run->world.Step();
        EXPECT_EQ(TakeSentNames(), std::vector<std::string>{"installedApps"});
        return events;
    }
    static std::string Props(const char* app, int count, int since) {
        return JsonNode{{"app", app}, {"count", count}, {"apps_downloaded_since_lft", since}}.dump();
    }

    std::unique_ptr<InstalledAppsCheckService> check;
    std::vector<Event> events;
    std::vector<std::vector<std::string>> snapshotIds;
};

TEST_F(InstalledAppsCheckTest, TheHistoryCountsEachAppOnceAcrossRuns) {
    StartRun([](InstalledAppsCheckService& service, const std::vector<std::string>& ids) {
        service.AppInstalledBeforeLFT({{ids[0], true}, {ids[1], false}});
    });
    ASSERT_EQ(snapshotIds.size(), 1u);
    EXPECT_EQ(snapshotIds[0], (std::vector<std::string>{"com.curova.invalid.farm", "com.curova.invalid.puzzles"}));
    EXPECT_EQ(check->AppsInstalledBeforeLFT(), std::vector<std::string>{"com.curova.invalid.farm"});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("installed_app_check.first_check_done_key"), "true");

    struct Step { const char* name; InstalledAppsCheckService::InstalledApps apps; std::vector<std::string> events; } steps[] = {
        {"a snapshot app, first report", {{"com.curova.invalid.farm", true}}, {Props("com.curova.invalid.farm", 1, 0)}},
        {"the same again", {{"com.curova.invalid.farm", true}}, {}},
        {"an app never seen", {{"com.other.app", true}}, {Props("com.other.app", 2, 1)}},
        {"never seen, again", {{"com.other.app", true}}, {}},
        {"every value false", {{"com.curova.invalid.farm", false}, {"com.other.app", false}}, {}},
        {"uninstalled snapshot app comes back", {{"com.curova.invalid.farm", true}}, {Props("com.curova.invalid.farm", 2, 2)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<std::string> properties;
        for (const Event& event : Report(step.apps)) {
            EXPECT_EQ(event.name, "url_detected_download");
            properties.push_back(event.properties);
        }
        EXPECT_EQ(properties, step.events);  // members in order: app, count, apps_downloaded_since_lft
    }
    EXPECT_TRUE(log.Contains("instacheck com.other.app was istalled after LFT"));

    StartRun([](InstalledAppsCheckService&, const std::vector<std::string>&) { FAIL() << "a second snapshot"; });
    EXPECT_EQ(snapshotIds.size(), 1u);
    EXPECT_TRUE(Report({{"com.other.app", true}, {"com.curova.invalid.farm", true}}).empty());
    EXPECT_EQ(Report({{"com.third.app", true}})[0].properties, Props("com.third.app", 3, 3));
}

TEST_F(InstalledAppsCheckTest, AFailedSnapshotIsMarkedDoneAndNeverRetried) {
    StartRun(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No subscription for *installed apps on start* in plaxi proxy"), 1);
    EXPECT_TRUE(check->AppsInstalledBeforeLFT().empty());

    StartRun([](InstalledAppsCheckService&, const std::vector<std::string>&) { FAIL() << "retried"; });
    EXPECT_TRUE(snapshotIds.empty());
    // With no snapshot every installed app is new since the first launch.
    EXPECT_EQ(Report({{"com.curova.invalid.farm", true}})[0].properties, Props("com.curova.invalid.farm", 1, 1));
}

TEST_F(InstalledAppsCheckTest, RepeatedSnapshotIdsAreAppended) {
    StartRun([](InstalledAppsCheckService& service, const std::vector<std::string>& ids) {
        service.AppInstalledBeforeLFT({{ids[0], true}, {ids[0], true}});
    });
    EXPECT_EQ(check->AppsInstalledBeforeLFT(),
              (std::vector<std::string>{"com.curova.invalid.farm", "com.curova.invalid.farm"}));
    Report({{"com.curova.invalid.farm", false}});  // one occurrence goes
    EXPECT_EQ(check->AppsInstalledBeforeLFT(), std::vector<std::string>{"com.curova.invalid.farm"});
}

}  // namespace
}  // namespace External::WV::CheckInstalledApps
