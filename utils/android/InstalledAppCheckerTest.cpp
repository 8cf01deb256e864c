/*
 * Checks the installed-application lookup against a fake device, the contents of its table, and
 * the settings that ReleaseAppConfiguration applies on its first frame. The sleep timeout and the
 * frame rate are set through static calls and not through the test's world, so the last test puts
 * them back itself.
 */
#include "utils/android/InstalledAppChecker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "utils/android/ReleaseAppConfiguration.h"

namespace CoreUtils::AppChecker {
namespace {

TEST(InstalledAppChecker, AsksTheDeviceUnlessTheIdIsEmpty) {
    Engine::Testing::TestWorld world;
    Engine::Testing::FakeDeviceBridge::Install().installedPackages = {"com.example.puzzles"};
    Engine::Testing::LogCapture log;
    EXPECT_TRUE(InstalledAppChecker::CheckInstallApp("com.example.puzzles"));
    EXPECT_FALSE(InstalledAppChecker::CheckInstallApp("com.example.missing"));
    // Counted before the empty id is tried: a missing application is an ordinary answer and must
    // not warn.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_FALSE(InstalledAppChecker::CheckInstallApp(""));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[Utils Module], InstalledAppChecker is empty app id"), 1);
}

TEST(InstalledAppChecker, HoldsFourteenRowsOfPackageIds) {
    const auto& rows = InstalledAppChecker::AppIdCheck();
    EXPECT_EQ(rows.size(), 14u);
    int maker = 0;
    for (const auto& [key, package] : rows) {
        EXPECT_FALSE(key.empty());
        EXPECT_NE(package.find('.'), std::string::npos) << package;
        // With position 0, rfind can match only at the start, so this counts the ids that begin
        // with the prefix; the two org.example rows add 0.
        maker += package.rfind("com.tovikworks.", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(maker, 12);
}

TEST(ReleaseAppConfiguration, AppliesTheReleaseSettingsOnItsFirstFrame) {
    Engine::Testing::TestWorld world;
    // Starts from a value other than 30, so that the 30 expected below must come from the
    // component.
    Engine::Application::SetTargetFrameRate(0);
    auto* configuration = Engine::GameObject::Create("Release")
                              ->AddComponent<Utils::ReleaseConfiguration::ReleaseAppConfiguration>();
    // Must be set before Step, because Start reads it on the first frame.
    configuration->targetFPS = 30;
    world.Step();
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(&configuration->gameObject().scene(), &world.world().persistentScene())
        << "kept across scene loads";
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    Engine::Application::SetTargetFrameRate(0);
}

}  // namespace
}  // namespace CoreUtils::AppChecker
