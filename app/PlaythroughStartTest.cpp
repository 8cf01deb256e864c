/*
 * Checks that PlaythroughStart puts stored preferences, a random seed and connectivity in place
 * for a run, and that a run given nothing keeps the fallback probe address. Each case has its own
 * TestWorld in its own scope, so the first world and its responder are gone before the second
 * begins. The data folders are set once for both cases and reset at the end.
 */
#include "app/PlaythroughStart.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/playthrough/Playthrough.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/net/InternetChecker.h"

namespace Curova::App {
namespace {

// Runs one real connectivity check. It is asynchronous, so the world is stepped until the task
// completes, and the result is read only after that.
bool ProbeAnswers(Engine::Testing::TestWorld& world) {
    Utils::InternetConnection::InternetChecker checker;
    Engine::Async::Task<bool> probe = checker.CheckConnectionAsync();
    EXPECT_TRUE(world.StepWhile([&] { return !probe.IsCompleted(); }));
    return probe.GetResult();
}

TEST(PlaythroughStart, SetsUpWhatTheRunIsGiven) {
    Engine::Testing::TempFolder data;
    Engine::Application::SetDataFolders(data / "data", data / "cache");
    {
        Engine::Testing::TestWorld world;
        Engine::Playthroughs::PlaythroughGiven given;
        given.prefs = {{"user-prefs-rates.rate_session_count", "1"}, {"other", "{\"a\":1}"}};
        given.seed = 7;
        given.online = true;
        const PlaythroughStart start(given);

        EXPECT_EQ(Engine::PlayerPrefs::GetString("user-prefs-rates.rate_session_count"), "1");
        EXPECT_EQ(Engine::PlayerPrefs::GetString("other"), "{\"a\":1}");
        // Opens the file by its path instead of asking PlayerPrefs, so the value must have been
        // written out.
        const auto stored = Engine::PlayerPrefsStore::AtFile(data / "data" / Engine::PlayerPrefs::kFileName);
        EXPECT_EQ(stored->GetString("other", ""), "{\"a\":1}") << "saved before the first scene";

        // The first draw after the start must equal the first draw after seeding with 7 again; an
        // extra draw before this line would shift the sequence and fail the comparison.
        const std::uint32_t drawn = Engine::Random::NextUInt();
        Engine::Random::InitState(7);
        EXPECT_EQ(Engine::Random::NextUInt(), drawn) << "the given seed";

        EXPECT_TRUE(ProbeAnswers(world)) << "the responder answers the probe";
    }
    {
        Engine::Testing::TestWorld world;
        Engine::Testing::LogCapture log;  // no content here: the settings asset is missing
        const PlaythroughStart start(Engine::Playthroughs::PlaythroughGiven{});
        EXPECT_EQ(Utils::InternetConnection::ConnectivitySettings::ProbeUrl(),
                  Utils::InternetConnection::ConnectivitySettings::kFallbackUrl)
            << "the content's address, which never resolves, unless given a connection";
    }
    Engine::Application::SetDataFolders({}, {});
}

}  // namespace
}  // namespace Curova::App
