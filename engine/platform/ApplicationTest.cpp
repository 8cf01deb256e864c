/*
 * Exercises URL opening, folder choice, focus and pause events, the frame loop settings, platform
 * numbers and machine facts. Tests of world state build a TestWorld first, because the URL opener,
 * the focus state and the loop belong to the current world. Folder overrides are process-wide
 * instead, so the folder test clears them both before it starts and after it ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/LogCapture.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

TEST(Application, OpensOnlyWebStoreAndMailAddresses) {
    Testing::TestWorld world;
    auto& opener = RecordingUrlOpener::Install();
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.test/privacy", true},
        {"HTTP://example.test/", true},
        {"itms-apps://apps.apple.com/app/id1234567", true},
        {"itms-apps:", false},
        {"itms-apps://", false},
        {"mailto:support@example.test?subject=Clinic%20Game&body=Account%20ID%200", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https:/missing-slash", false},
        {"https://", false},
        {"mailto:", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nsecond", false},
        {"no scheme", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // One recorder serves the whole table, so addresses from the previous row are dropped
        // before counting.
        opener.opened.clear();
        Testing::LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u);
        // A refusal must leave one warning and no opened address; an accepted address must leave
        // one opened address and no warning.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.opened ? 0 : 1);
    }
}

TEST(Application, DesktopOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    Testing::TempFolder folder;
    const auto script = folder / "opener.sh";
    const auto record = folder / "arguments.txt";
    ASSERT_TRUE(FileSystem::WriteAtomically(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + record.string() + "\"\n"));
    ::chmod(script.c_str(), 0755);

    // Were a shell to parse this address, the semicolon would start a touch command that creates
    // "pwned", with ${IFS} supplying the gap without a literal space.
    const std::string url = "https://example.test/?a=1;touch${IFS}" + (folder / "pwned").string() + "&b=$(id)`id`";
    DesktopUrlOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));
    // Open returns once the child has started, so the record is complete only after the script has
    // ended.
    opener.WaitForLaunched();
    // A count of 1 followed by the unchanged address proves that nothing was split or expanded.
    EXPECT_EQ(FileSystem::ReadText(record), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    Testing::LogCapture log;
    DesktopUrlOpener missing((folder / "no-such-program").string());
    EXPECT_FALSE(missing.Open("https://example.test/"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

using Testing::ScopedEnvironment;

TEST(Application, FoldersComeFromOptionThenEnvironmentThenXdg) {
    Testing::TempFolder folder;
    ScopedEnvironment xdgData("XDG_DATA_HOME", (folder / "xdg-data").string());
    ScopedEnvironment xdgCache("XDG_CACHE_HOME", (folder / "xdg-cache").string());
    ::unsetenv("CUROVA_DATA_FOLDER");
    ::unsetenv("CUROVA_CACHE_FOLDER");
    // An option outranks the environment, so any override left in the process has to go before the
    // defaults can be seen.
    Application::SetDataFolders({}, {});
    const auto& info = Application::info();
    EXPECT_EQ(Application::persistentDataPath(), folder / "xdg-data" / info.companyName / info.productName);
    EXPECT_EQ(Application::temporaryCachePath(), folder / "xdg-cache" / info.companyName / info.productName);
    // Asking for the path is enough to create the folder; the test never makes it itself.
    EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));

    {
        // The variable names the complete folder: unlike the XDG case, no company or product name
        // is appended.
        ScopedEnvironment data("CUROVA_DATA_FOLDER", (folder / "env-data").string());
        EXPECT_EQ(Application::persistentDataPath(), folder / "env-data");

        const auto rest = Application::TakeCommandLineOptions(
            {"--headless", "--data-folder", (folder / "flag-data").string(), "--cache-folder", (folder / "flag-cache").string(), "--frames", "3"});
        ASSERT_TRUE(rest);
        // Both options vanish together with their values, while unknown arguments such as
        // "--frames 3" stay in order for the caller.
        EXPECT_EQ(*rest, (std::vector<std::string>{"--headless", "--frames", "3"}));
        // CUROVA_DATA_FOLDER is still set in this scope, which shows that the option wins over it.
        EXPECT_EQ(Application::persistentDataPath(), folder / "flag-data");
        EXPECT_EQ(Application::temporaryCachePath(), folder / "flag-cache");
        EXPECT_FALSE(Application::TakeCommandLineOptions({"--data-folder"}));
    }
    // Without this, later tests in the process would keep using folders inside this test's
    // temporary folder.
    Application::SetDataFolders({}, {});
}

// Records the calls in order, so a test can check both the values and how often they arrived.
class FocusProbe : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override { focusCalls.push_back(focused); }
    void OnApplicationPause(bool paused) override { pauseCalls.push_back(paused); }
    std::vector<bool> focusCalls;
    std::vector<bool> pauseCalls;
};

TEST(Application, FocusAndPauseReachBehavioursAndListenersOncePerChange) {
    Testing::TestWorld world;
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    std::vector<bool> heard;
    Application::focusChanged().Add(Listener<bool>::Of([&](bool focused) { heard.push_back(focused); }));
    EXPECT_TRUE(Application::isFocused());
    // A new world starts focused, so this repeats the current state and must reach nobody.
    Application::NotifyFocusChanged(true);  // no change
    Application::NotifyFocusChanged(false);
    Application::NotifyFocusChanged(false);
    Application::NotifyFocusChanged(true);
    Application::NotifyPauseChanged(true);
    // Four focus notifications shrink to two calls: the first and third repeat the state already
    // held.
    EXPECT_EQ(probe->focusCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(probe->pauseCalls, (std::vector<bool>{true}));
    EXPECT_TRUE(Application::isPaused());
}

TEST(Application, FrameRateAndQuitDriveTheFrameLoop) {
    Testing::TestWorld world;
    Application::SetTargetFrameRate(30);
    // The setting is read back from the loop itself as well as through Application, so both must
    // agree.
    EXPECT_EQ(world.loop().targetFrameRate(), 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::Quit();
    EXPECT_TRUE(world.loop().quitRequested());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());
}

TEST(RuntimePlatform, NamesAndTheNumbersRecordsCarry) {
    struct Case {
        RuntimePlatform platform;
        int number;
        const char* name;
    } cases[] = {{RuntimePlatform::LinuxPlayer, 0, "LinuxPlayer"},
                 {RuntimePlatform::WindowsPlayer, 1, "WindowsPlayer"},
                 {RuntimePlatform::OSXPlayer, 2, "OSXPlayer"},
                 {RuntimePlatform::Android, 11, "Android"},
                 {RuntimePlatform::IPhonePlayer, 12, "IPhonePlayer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records store these numbers, so renumbering an enumerator would change the meaning of
        // data already written.
        EXPECT_EQ(static_cast<int>(c.platform), c.number);
        EXPECT_EQ(ToString(c.platform), c.name);
    }
    // 5 belongs to none of the platforms above; an unknown number yields an empty name.
    EXPECT_EQ(ToString(static_cast<RuntimePlatform>(5)), "");
}

TEST(SystemInfo, DescribesTheMachine) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
    // rfind with start 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::operatingSystem();
    EXPECT_GE(SystemInfo::processorCount(), 1);
}

}  // namespace
}  // namespace Engine
