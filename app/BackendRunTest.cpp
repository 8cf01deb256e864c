// Runs the game headless against curova-backend, as `scripts/run --backend` does: the install
// signs up once and keeps its account and device across runs; nothing printed holds a secret.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/FileSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"

namespace Curova::App {
namespace {

using Engine::Testing::ChildProcess;

// The lines of `text` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // With no newline left, find gives npos and min caps it at the text's size, so an
        // unfinished last line still counts: for "a\nb" the second pass takes "b" and moves start
        // to 4, past the end. Empty text gives no lines.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.starts_with(prefix)) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The backend process and the game's data folder both outlive the loop, so the second run meets
// whatever the first one stored on either side.
TEST(BackendRun, TwoHeadlessRunsKeepOneGuestAccountWithThisDevice) {
    Engine::Testing::TempFolder folder;
    const auto backendData = folder / "backend";
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(backendData / "backend-settings.json", R"({"passwordIterations": 1000})"));
    ChildProcess backend(CUROVA_BACKEND_PROGRAM, {"--data", backendData.string()});
    // Reading this line holds the game back until the backend has announced itself. The line is
    // the path of its config file, handed to the game through CUROVA_BACKEND_CONFIG below.
    const std::optional<std::string> config = backend.ReadLine();
    ASSERT_TRUE(config) << "the backend ended before it listened";

    std::string printed;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // With a backend configured, Main runs these 240 frames through RunFrames in real time,
        // which leaves time for the answers to arrive.
        ChildProcess game(CUROVA_EXECUTABLE,
                          {"--headless", "--frames", "240", "--content", CUROVA_CONTENT_FOLDER, "--data-folder",
                           (folder / "data").string(), "--cache-folder", (folder / "cache").string()},
                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "DISPLAY=", "CUROVA_BACKEND_CONFIG=" + *config});
        EXPECT_EQ(game.Wait(), kExitSuccess) << game.unreadOutput();
        // Output of all the processes is gathered here for the search for secrets at the end.
        printed += game.unreadOutput();
        EXPECT_THAT(game.unreadOutput(), ::testing::HasSubstr("stopped after 240 frames in scene \"Menu\""));

        ChildProcess show(CUROVA_BACKEND_PROGRAM, {"show", "--data", backendData.string()});
        EXPECT_EQ(show.Wait(), 0);
        const std::string shown = show.unreadOutput();
        printed += shown;
        const auto accounts = LinesStartingWith(shown, "  1  guest-");
        EXPECT_EQ(accounts.size(), 1u) << shown;
        EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr("\n  2  "))) << "one account only";
        // The preference holds JSON text, so it is parsed once more to get at the device id. It is
        // read after the game has exited.
        const std::string device = nlohmann::json::parse(
            Engine::PlayerPrefsStore::AtFile(folder / "data" / Engine::PlayerPrefs::kFileName)->GetString("current_device"))["deviceId"];
        // The first check wants this install's device under account 1; the second wants no other
        // device line, so a run that made a new device id would fail here.
        EXPECT_EQ(LinesStartingWith(shown, "  account 1  " + device + "  ").size(), 1u) << shown;
        EXPECT_EQ(LinesStartingWith(shown, "  account ").size(), 1u) << shown;
    }
    EXPECT_THAT(printed, ::testing::Not(::testing::HasSubstr("No backend is configured")));

    // The log is examined only after the backend has ended.
    backend.Kill();
    backend.Wait();
    printed += backend.unreadOutput();
    // Over both runs there is one signup but two logins, so the second run added a login and no
    // account.
    EXPECT_EQ(LinesStartingWith(backend.unreadOutput(), "[info] [Backend] POST /v1/account/silentSignup 200").size(), 1u)
        << "the second run signs in with the stored token\n" << backend.unreadOutput();
    EXPECT_EQ(LinesStartingWith(backend.unreadOutput(), "[info] [Backend] POST /v1/account/silentLogin 200").size(), 2u);

    const auto prefs = Engine::PlayerPrefsStore::AtFile(folder / "data" / Engine::PlayerPrefs::kFileName);
    // This token is stored as a quoted JSON string. Searching with the quotes included would miss
    // the bare token in the output.
    std::vector<std::string> secrets = {nlohmann::json::parse(prefs->GetString("userService.ajwt")).get<std::string>(),
                                        prefs->GetString("service-cookie")};
    for (const char* file : {"client-key.pem", "server-key.pem", "authority-key.pem", "token-secret", "control-secret"})
        secrets.push_back(*Engine::FileSystem::ReadText(backendData / file));
    for (const std::string& secret : secrets) {
        // An empty string is found at position 0 of any text, so it has to be ruled out before the
        // search means anything.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(printed.find(secret), std::string::npos) << "a secret in the output";
    }
}

}  // namespace
}  // namespace Curova::App
