// Runs the curova command as a child process, as a user or CI would, and checks its exit status
// and what it says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/FileSystem.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"

namespace Curova::App {
namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and error
};

// GoogleTest builds a new fixture for each test, so every test has its own folder, while several
// runs within one test share their data and cache.
class CurovaCommandTest : public ::testing::Test {
protected:
    // Runs the command headless with the test's data folders and no display.
    Outcome Run(std::vector<std::string> args) {
        // The folders are added to every run, so the command does not use the preferences and
        // caches of whoever runs the tests.
        args.insert(args.end(), {"--data-folder", (_folder / "data").string(), "--cache-folder", (_folder / "cache").string()});
        Engine::Testing::ChildProcess curova(CUROVA_EXECUTABLE, args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "DISPLAY="});
        // Waits for the exit first, so the output read next includes the last lines the command
        // printed.
        const int status = curova.Wait();
        return {status, curova.unreadOutput()};
    }

    // A content folder holding `files` (content path, text).
    std::string Content(const std::vector<std::pair<std::string, std::string>>& files) {
        const auto root = _folder / "content";
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        for (const auto& [path, text] : files) EXPECT_TRUE(Engine::FileSystem::WriteAtomically(root / path, text));
        return root.string();
    }

    Engine::Testing::TempFolder _folder;
};

TEST_F(CurovaCommandTest, AHeadlessRunOfTheGameEndsWellWithItsScreenshot) {
    const auto shot = _folder / "shot.png";
    // For 3 frames with a screenshot, Main steps 2, requests the image and then steps once more,
    // so the log must still say 3.
    const Outcome outcome = Run({"--headless", "--frames", "3", "--content", CUROVA_CONTENT_FOLDER, "--screenshot", shot.string()});
    EXPECT_EQ(outcome.status, kExitSuccess) << outcome.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_NE(outcome.output.find("stopped after 3 frames"), std::string::npos) << outcome.output;
}

TEST_F(CurovaCommandTest, UnusableCommandLinesAreUsageErrors) {
    // The last case uses options that are each valid alone; only the check after the parsing loop
    // refuses them together.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "99999999999"}, {"--frames", "4294967296"}, {"--frames", "-5"},
        {"--size", "0x0"},           {"--bogus"},                 {"--data-folder"},
        {"--headless", "--frames", "0", "--screenshot", "x.png"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, kExitUsage) << outcome.output;
        EXPECT_NE(outcome.output.find("usage: curova"), std::string::npos) << outcome.output;
    }
    // Help prints the same usage text as an error does, so the exit status is what tells the two
    // apart.
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_NE(help.output.find("usage: curova"), std::string::npos) << help.output;
}

TEST_F(CurovaCommandTest, DamagedContentEndsTheRunWithAFailureThatNamesTheFile) {
    // Names Start as the first scene, which is why the cases that share it fail on
    // scenes/Start.scene.json or on an asset that scene refers to.
    const std::string build = R"({"firstScene": "Start"})";
    // `files` is everything the content folder holds, so leaving the scene out is itself the
    // damage in the first case. `said` starts with the path of the file to blame.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* said;
    } cases[] = {
        {"a missing scene", {{"build.json", build}}, "scenes/Start.scene.json: cannot be read"},
        {"truncated JSON", {{"build.json", build}, {"scenes/Start.scene.json", R"({"objects": [{"name": "A")"}},
         "scenes/Start.scene.json: not valid JSON"},
        {"an unknown \"$type\"",
         {{"build.json", build},
          {"scenes/Start.scene.json",
           R"({"objects": [{"name": "A", "components": [{"type": "Engine.SpriteRenderer", "material": "assets/Odd.asset.json"}]}]})"},
          {"assets/Odd.asset.json", R"({"$type": "No.Such.Type"})"}},
         "assets/Odd.asset.json: \"No.Such.Type\" is not a registered data asset type"},
        {"truncated build settings", {{"build.json", R"({"firstScene": )"}}, "build.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. Without this, files from an earlier case would remain, and
        // the missing scene would be found if its row came after one that writes it.
        std::filesystem::remove_all(_folder / "content");
        const Outcome outcome = Run({"--headless", "--frames", "2", "--content", Content(c.files)});
        EXPECT_EQ(outcome.status, kExitFailure) << outcome.output;
        EXPECT_NE(outcome.output.find(c.said), std::string::npos) << outcome.output;
    }
}

// The frames themselves run normally. Main turns the status into a failure afterwards, because the
// screenshot was not reported as written.
TEST_F(CurovaCommandTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The parent folder is never created, so the PNG has nowhere to go.
    const Outcome outcome = Run({"--headless", "--frames", "2", "--content", CUROVA_CONTENT_FOLDER, "--screenshot",
                                 (_folder / "no such folder" / "x.png").string()});
    EXPECT_EQ(outcome.status, kExitFailure) << outcome.output;
    EXPECT_NE(outcome.output.find("was not written"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace Curova::App
