#include "services/web/appcheck/InstalledAppController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"

namespace Runtime::AppCheck {
namespace {

using Engine::Text::JsonNode;

// Controllers started after the placement service, fed through its CheckInstalledAppsEvent.
class InstalledAppControllerTest : public Plaxi::Testing::PlaxiServiceFixture {
protected:
    InstalledAppControllerTest() {
        run->device.installedPackages = {"com.curova.invalid.farm", "com.curova.invalid.puzzles", "com.other.app"};
        Start();
        services->events.events.clear();
    }
    ~InstalledAppControllerTest() override { controller.reset(); }

    // A new controller, as a scope would start it.
    void StartController() {
        if (controller) controller->Dispose();
        controller = std::make_unique<InstalledAppController>(services->events);
        controller->Initialize();
        controller->Start();
    }
    // The page's list through the placement service; the "app" and "count" of each report.
    std::vector<std::string> Check(const std::vector<std::string>& apps) {
        services->events.events.clear();
        services->plaxi.CheckInstalledAppsEvent().Invoke(apps);
        std::vector<std::string> reports;
        for (const auto& [name, properties] : services->events.events) {
            EXPECT_EQ(name, "url_detected_download");
            reports.push_back(properties.dump());
        }
        return reports;
    }
    static std::string Report(const char* app, int count) { return JsonNode{{"app", app}, {"count", count}}.dump(); }

    std::unique_ptr<InstalledAppController> controller;
};

TEST_F(InstalledAppControllerTest, EachNewlyInstalledAppIsReportedOnceAcrossRuns) {
    StartController();
    EXPECT_EQ(Check({"com.curova.invalid.farm", "com.not.installed", "com.curova.invalid.farm"}),
              std::vector<std::string>{Report("com.curova.invalid.farm", 1)})
        << "nothing stored: the first is number 1; the same id twice counts once";
    EXPECT_TRUE(log.Contains("detected com.curova.invalid.farm installed"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("installed_app_check.installed_app_key"), R"(["com.curova.invalid.farm"])");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("installed_app_check.installed_count_key"), "1");

    // A later run continues from the stored history.
    StartController();
    EXPECT_EQ(Check({"com.curova.invalid.farm", "com.other.app"}), std::vector<std::string>{Report("com.other.app", 2)});
    EXPECT_EQ(controller->alreadyInstalled(), (std::vector<std::string>{"com.curova.invalid.farm", "com.other.app"}));

    log.Clear();
    EXPECT_TRUE(Check({}).empty());
    EXPECT_EQ(log.messages(), std::vector<std::string>{"start installed app check"});

    controller->Dispose();
    EXPECT_TRUE(Check({"com.curova.invalid.puzzles"}).empty()) << "a disposed controller listens no more";
}

TEST_F(InstalledAppControllerTest, AStoredHistoryThatCannotBeReadStartsEmpty) {
    Engine::PlayerPrefs::SetString("installed_app_check.installed_count_key", "\"many\"");
    StartController();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[InstalledAppController] The stored installed_count_key"), 1);
    EXPECT_EQ(Check({"com.other.app"}), std::vector<std::string>{Report("com.other.app", 1)});
}

}  // namespace
}  // namespace Runtime::AppCheck
