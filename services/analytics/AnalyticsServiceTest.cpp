/*
 * Drives the whole start-up against a local backend in this process and checks which events come
 * out, in the normal case and with a failing probe, a failing event list or an empty one. A Launch
 * adds the controller and the service to the fixture's Run, and the tests step its world until a
 * condition holds. Launches in one test share the data folder and the backend, so counts and
 * records carry over from one to the next.
 */
#include "services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/analytics/ABTestConfig.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/Detail/AnalyticsFixture.h"

namespace Analytics {
namespace {

using Testing::AnalyticsFixture;

class AnalyticsServiceTest : public AnalyticsFixture {
protected:
    // One launch with the analytics start-up on top of the fixture's run.
    struct Launch {
        // The default settings name no A/B tests, so the launch events are the only records to
        // expect. The lambda reaches the run through this, so a Launch must stay where it was
        // built.
        explicit Launch(AnalyticsServiceTest& test)
            : run(test),
              abTests(AbTestController::Settings{}, *run.events,
                      [this](std::int32_t id) { return run.requests->GetAbTestVariant(id); }),
              service(*run.requests, *run.events, abTests, *run.state, test._backend->ProbeUrl()) {
            // The ingest refuses records without a device id.
            run.state->SetDeviceId(Testing::kDeviceId);
        }

        // The names of the events handed to the event service so far, stored or uploaded.
        std::vector<std::string> Recorded(AnalyticsServiceTest& test) const {
            // Uploading moves a record from the device to the ingest at a time the test does not
            // control, so both places are read. The ingest also holds the records of earlier
            // launches.
            std::vector<std::string> names;
            for (const auto& record : test.Ingested()) names.push_back(record["event"].get<std::string>());
            for (const auto& [id, record] : run.state->TempEventData().items()) names.push_back(record["event"].get<std::string>());
            return names;
        }

        // The run is declared first, so it is built before the controller and the service that
        // refer to it and destroyed after them.
        Run run;
        AbTestController abTests;
        AnalyticsService service;
    };

    // Runs `task` on the launch's frame loop and hands back its result.
    template <class T>
    static T Await(Run& run, Engine::Async::Task<T> task) {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(run.StepUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // Setting the account id is what releases the wait in the start-up sequence.
    void SignIn(Launch& launch) { launch.run.events->SetUserProperty("account_id", 42); }
};

TEST_F(AnalyticsServiceTest, TheFirstLaunchReportsItselfOnceTheAccountIsKnownAndLaterOnesOnlyStart) {
    StartBackend();
    {
        Launch first(*this);
        first.service.Initialize();
        EXPECT_TRUE(_log.Contains("--> Session 1 <--"));
        ASSERT_TRUE(first.run.StepUntil([&] { return first.run.events->IsInitialized(); }));
        // The extra frames give an event sent too early the time to show up.
        first.run.world.StepFrames(5);
        EXPECT_TRUE(first.Recorded(*this).empty()) << "nothing before the account id";

        SignIn(first);
        ASSERT_TRUE(first.run.StepUntil([&] { return first.Recorded(*this).size() == 2; }));
        // Each record waits for its own connection probe, so the two may land in either order.
        auto names = first.Recorded(*this);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"launch_first_time", "session_start"}));
        // The record may be uploaded or still on the device, so the same check runs over both
        // places.
        for (const auto& record : Ingested()) {
            if (record["event"] == "launch_first_time") {
                EXPECT_EQ(record["properties"]["from_invite_friend_task"], false);
            }
        }
        for (const auto& [id, record] : first.run.state->TempEventData().items()) {
            if (record["event"] == "launch_first_time") {
                EXPECT_EQ(record["properties"]["from_invite_friend_task"], false);
            }
        }
    }
    // The first launch has ended with its block, so this one reads the count it left behind and
    // becomes session 2.
    Launch second(*this);
    second.service.Initialize();
    EXPECT_TRUE(_log.Contains("--> Session 2 <--"));
    // Three records in total: two from the first launch and one session_start from this one.
    SignIn(second);
    // Both launches' records, kept on the device or uploaded.
    ASSERT_TRUE(second.run.StepUntil([&] { return second.Recorded(*this).size() == 3; }));
    const auto names = second.Recorded(*this);
    EXPECT_EQ(std::count(names.begin(), names.end(), "launch_first_time"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "session_start"), 2);
}

TEST_F(AnalyticsServiceTest, WithoutAConnectionTheLaunchIsCountedAndNothingSentUntilTheProbeAnswers) {
    StartBackend();
    _backend->faults().Set(Backend::Listener::Probe, "/", {Backend::FaultKind::Status, 503, 2});
    Launch launch(*this);
    launch.service.Initialize();
    EXPECT_TRUE(_log.Contains("--> Session 1 <--"));
    // Signing in this early leaves the connection as the only thing that can hold the sequence
    // back.
    SignIn(launch);
    // Five seconds is less than the checker's pause of ten, so the failed probe has not been
    // repeated yet.
    launch.run.world.StepSeconds(5);
    EXPECT_FALSE(launch.run.events->IsInitialized());
    EXPECT_TRUE(launch.Recorded(*this).empty());

    ASSERT_TRUE(launch.run.StepUntil([&] { return launch.Recorded(*this).size() == 2; }));
}

TEST_F(AnalyticsServiceTest, AnEmptyEventListDropsTheLaunchEvents) {
    // The routing is the default one, repeated only to reach the third argument. An empty list
    // replaces the seed's events, whereas leaving the argument out would keep them.
    StartBackend(nlohmann::json{{"InfoIsLoaded", false}, {"BothPanels", false}, {"AppPanelOnly", true}, {"CommonMoreAppsOnly", false}},
                 {}, std::vector<std::string>{});
    Launch launch(*this);
    launch.service.Initialize();
    SignIn(launch);
    // session_start is the last event of the sequence, so once it is refused launch_first_time has
    // been handed over too.
    ASSERT_TRUE(launch.run.StepUntil([&] { return _log.Contains("[EventService] Not allowed event: session_start"); }));
    launch.run.world.StepFrames(5);
    EXPECT_TRUE(launch.run.state->AllowedEvents().empty());
    EXPECT_TRUE(launch.Recorded(*this).empty());
}

TEST_F(AnalyticsServiceTest, AFailedEventListIsAskedAgainAndTheSequenceCompletes) {
    StartBackend();
    _backend->faults().Set(Backend::Listener::Api, "/v1/events", {Backend::FaultKind::Status, 500, 2});
    Launch launch(*this);
    launch.service.Initialize();
    SignIn(launch);
    ASSERT_TRUE(launch.run.StepUntil([&] { return launch.Recorded(*this).size() == 2; }));
    // Two requests fail and each logs one warning; the third is answered and the sequence goes on.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[AnalyticsService] event list request failed, retrying"), 2);
}

// Two installs with two launches each give four stored maps, which must all be the same text.
TEST_F(AnalyticsServiceTest, InstallsOfOneAccountGetTheSameVariantsAndKeepTheirOrder) {
    StartBackend();
    ABTestConfig carousel("menu_carousel_speed", 101);
    ABTestConfig hint("hint_delay", 102);
    // The test with id 102 is listed before 101, so a map sorted by id would not pass the order
    // check below.
    const AbTestController::Settings settings{{&hint, &carousel}, false};
    std::vector<std::string> storedMaps;
    for (int install = 0; install < 2; ++install) {
        SCOPED_TRACE(install);
        // Removing the preferences turns the next run into a new install, while the account stays
        // in the backend. It has to happen before the Run opens the file.
        std::filesystem::remove_all(_dataFolder / "PlayerPrefs.json");
        for (int launch = 0; launch < 2; ++launch) {
            Run run(*this);
            run.Start();
            // Only the very first launch creates the account, by giving a guest credentials; the
            // other three log in to it.
            if (install == 0 && launch == 0) {
                const auto guest = Await(run, run.requests->SilentSignAsync());
                Await(run, run.requests->SilentLoginAsync(guest.Data->Ajwt));
                Await(run, run.requests->RegisterWithCredentials("parent@example.org", "a long enough passphrase"));
            } else {
                Await(run, run.requests->LogInWithEmailAsync("parent@example.org", "a long enough passphrase"));
            }
            AbTestController controller(settings, *run.events, [&](std::int32_t id) { return run.requests->GetAbTestVariant(id); });
            Engine::Async::Task<> receive = controller.ReceiveVariants();
            ASSERT_TRUE(run.StepUntil([&] { return receive.IsCompleted(); }));
            receive.GetResult();
            // The map is kept as text, so comparing the strings also compares the order of the
            // members.
            storedMaps.push_back(Engine::PlayerPrefs::GetString("ABTest.selected_abtest"));
        }
    }
    ASSERT_EQ(storedMaps.size(), 4u);
    EXPECT_TRUE(storedMaps[0].starts_with(R"({"102":")")) << storedMaps[0] << ": in the order of the settings";
    EXPECT_NE(storedMaps[0].find(R"(,"101":")"), std::string::npos) << storedMaps[0];
    for (const std::string& map : storedMaps) EXPECT_EQ(map, storedMaps[0]);
}

}  // namespace
}  // namespace Analytics
