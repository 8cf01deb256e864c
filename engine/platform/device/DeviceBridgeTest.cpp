/*
 * Covers the desktop bridge and the scripted fake, mostly through the IDeviceBridge interface that
 * DeviceBridge::Current returns. The tests that use Current need a TestWorld, because the
 * installed bridge belongs to the world. Environment variables are overridden within a test, so
 * results do not depend on the machine's locale or home folder.
 */
#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLocale.h"
#include "engine/platform/device/DesktopDeviceBridge.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Device {
namespace {

TEST(DesktopDeviceBridge, TheCountryIsTheLocaleRegion) {
    Testing::TestWorld world;
    // One locale with a region and one without, so the missing country is passed through as well.
    for (const char* locale : {"de_DE.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        Testing::ScopedEnvironment all("LC_ALL", locale);
        EXPECT_EQ(DeviceBridge::Current().CountryCode(), SystemLocale::Region());
    }
}

TEST(DesktopDeviceBridge, DownloadsFolderIsTheXdgDownloadFolder) {
    struct Case {
        const char* userDirs;
        std::optional<std::string> folder;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
         "/home/kim/Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"", "/home/kim/Téléchargements"},
        {"XDG_DOWNLOAD_DIR=\"/srv/downloads/\"\r\n", "/srv/downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME\"", "/home/kim"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"", "/home/kim/b"},
        {"XDG_DOWNLOAD_DIR=\"relative/path\"", std::nullopt},
        {"XDG_DOWNLOAD_DIR=\"$HOMEWORK/x\"", std::nullopt},
        {"XDG_DOWNLOAD_DIR=$HOME/Downloads", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
        {"", std::nullopt},
    };
    // The cases also fix the finer rules: a trailing slash and a carriage return are dropped, the
    // later of two assignments wins, and relative, unquoted or merely $HOME-like values give
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userDirs);
        const auto folder = DesktopDeviceBridge::DownloadsFolderOf(c.userDirs, "/home/kim");
        EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder);
    }

    Testing::TempFolder home;
    Testing::ScopedEnvironment homeVariable("HOME", home.path().string());
    // With this variable unset the bridge looks in .config under the temporary home, which is
    // where the settings file is written below.
    Testing::ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    DesktopDeviceBridge bridge;
    // The settings file does not exist yet, so the answer is the fallback, and the folder itself
    // need not exist.
    EXPECT_EQ(bridge.DownloadsFolder(), home / "Downloads") << "without user-dirs.dirs";
    ASSERT_TRUE(FileSystem::WriteAtomically(home / ".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Files\"\n"));
    // The same bridge gives the new folder, which shows that the file is read again on each call
    // and not cached.
    EXPECT_EQ(bridge.DownloadsFolder(), home / "Files");
    Testing::ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_EQ(bridge.DownloadsFolder(), std::nullopt);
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
    // The desktop presses the button during the call, so the result can be checked straight away.
    EXPECT_TRUE(pressed);
    bridge.ShareText("");
    // The desktop bridge does not override ShareText, so this warning comes from the inherited
    // method and not from its OpenShareSheet, which logs at info level.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Nothing to share"), 1);
    bridge.SetClipboardText("abc");
    EXPECT_EQ(bridge.GetClipboardText(), "abc");

    // Built directly and not installed, so the world's own bridge keeps its empty package list.
    DesktopDeviceBridge configured({"com.example.other"});
    EXPECT_TRUE(configured.CanLaunchPackage("com.example.other"));
}

TEST(FakeDeviceBridge, PlaysScriptedPromptsAndRecordsCalls) {
    Testing::TestWorld world;
    auto& fake = Testing::FakeDeviceBridge::Install();
    const std::string camera = "android.permission.CAMERA";
    // Each pair is one answer: whether the permission is granted, then whether a rationale should
    // be shown. RequestPermission uses them up in order, so the script plays a refusal, a refusal
    // without a rationale and finally a grant.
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
    // Unlike the desktop bridge, the fake holds the callback back until PressDialog.
    EXPECT_EQ(pressed, 0);
    fake.PressDialog();
    // The second press finds no open dialog and must not run the callback again.
    fake.PressDialog();
    EXPECT_EQ(pressed, 1);

    bridge.ShareText("Hi");
    bridge.ShareText("");
    // The empty text was not shared, so only the first call is recorded.
    EXPECT_EQ(fake.shared, std::vector<std::string>{"Hi"});
    bridge.OpenApplicationSettings();
    EXPECT_EQ(fake.settingsOpened, 1);

    // This removes the fake from the world, so `fake` and `bridge` must not be used below this
    // point.
    DeviceBridge::Install(nullptr);
    EXPECT_NE(dynamic_cast<DesktopDeviceBridge*>(&DeviceBridge::Current()), nullptr);
}

}  // namespace
}  // namespace Engine::Device
