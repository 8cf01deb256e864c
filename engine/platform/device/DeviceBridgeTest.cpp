#include <gtest/gtest.h>

#include "engine/platform/SystemInfo.h"
#include "engine/platform/device/DesktopDeviceBridge.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Device {
namespace {

TEST(DesktopDeviceBridge, CountryComesFromTheLocaleTerritory) {
    struct Case {
        const char* locale;
        std::optional<std::string> country;
    } cases[] = {{"de_DE.UTF-8", "DE"}, {"en_us", "US"}, {"pt_BR@euro", "BR"}, {"C.UTF-8", std::nullopt},
                 {"POSIX", std::nullopt}, {"en", std::nullopt}, {"es_419.UTF-8", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DesktopDeviceBridge::TerritoryOf(c.locale), c.country);
    }
}

TEST(DesktopDeviceBridge, GrantsEverythingAndLogsWhatItCannotShow) {
    Testing::TestWorld world;
    IDeviceBridge& bridge = DeviceBridge::Current();
    ASSERT_NE(dynamic_cast<DesktopDeviceBridge*>(&bridge), nullptr);
    EXPECT_TRUE(bridge.IsPermissionGranted("android.permission.CAMERA"));
    EXPECT_FALSE(bridge.CanLaunchPackage("com.example.other"));
    EXPECT_EQ(bridge.OperatingSystemVersion(), SystemInfo::operatingSystem());

    Testing::LogCapture log;
    bool pressed = false;
    bridge.ShowAlertDialog("Title", "Message", "OK", [&] { pressed = true; });
    EXPECT_TRUE(pressed);
    bridge.ShareText("");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Nothing to share"), 1);
    bridge.SetClipboardText("abc");
    EXPECT_EQ(bridge.GetClipboardText(), "abc");

    DesktopDeviceBridge configured({"com.example.other"});
    EXPECT_TRUE(configured.CanLaunchPackage("com.example.other"));
}

TEST(FakeDeviceBridge, PlaysScriptedPromptsAndRecordsCalls) {
    Testing::TestWorld world;
    auto& fake = Testing::FakeDeviceBridge::Install();
    const std::string camera = "android.permission.CAMERA";
    fake.prompts[camera] = {{false, true}, {false, false}, {true, false}};
    IDeviceBridge& bridge = DeviceBridge::Current();

    bridge.RequestPermission(camera);
    EXPECT_FALSE(bridge.IsPermissionGranted(camera));
    EXPECT_TRUE(bridge.ShouldShowRequestPermissionRationale(camera));
    bridge.RequestPermission(camera);
    EXPECT_FALSE(bridge.ShouldShowRequestPermissionRationale(camera));
    bridge.RequestPermission(camera);
    EXPECT_TRUE(bridge.IsPermissionGranted(camera));
    EXPECT_EQ(fake.requested.size(), 3u);

    int pressed = 0;
    bridge.ShowAlertDialog("T", "M", "Yes", [&] { ++pressed; });
    EXPECT_EQ(pressed, 0);
    fake.PressDialog();
    fake.PressDialog();
    EXPECT_EQ(pressed, 1);

    bridge.ShareText("Hi");
    bridge.ShareText("");
    EXPECT_EQ(fake.shared, std::vector<std::string>{"Hi"});
    bridge.OpenApplicationSettings();
    EXPECT_EQ(fake.settingsOpened, 1);

    DeviceBridge::Install(nullptr);
    EXPECT_NE(dynamic_cast<DesktopDeviceBridge*>(&DeviceBridge::Current()), nullptr);
}

}  // namespace
}  // namespace Engine::Device
