/*
 * Checks how the event service uploads: how many stored records go into one request, when they
 * leave the device and what reaches the ingest. Tests start a local backend, put a Run on top of
 * it, step frames until a condition holds, then compare the device store, the ingested records and
 * the log. Backend faults are set before the attempt they are meant for. The last two tests belong
 * together: one writes events in a child process, the other reads that process's store after each
 * kill.
 */
#include "services/analytics/EventService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/text/Localization.h"
#include "services/analytics/Detail/AnalyticsFixture.h"

namespace Analytics {
namespace {

using Backend::Fault;
using Backend::FaultKind;
using Backend::Listener;
using Engine::LogLevel;
using Engine::Text::JsonNode;

class EventServiceUploadTest : public Testing::AnalyticsFixture {
protected:
    // Steps until the next upload attempt has ended (its "sending locked False" line).
    void AwaitAttempt(Run& run, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        // The count is taken before stepping, so attempts that ended earlier don't satisfy the
        // wait, while one already under way does.
        const int ended = _log.Count(LogLevel::Info, "[EventService] sending locked False");
        ASSERT_TRUE(run.StepUntil([&] { return _log.Count(LogLevel::Info, "[EventService] sending locked False") > ended; }, limit))
            << "no attempt ended";
    }
    // The "n" of the stored records.
    static std::multiset<int> StoredNumbers(const Run& run) {
        // A multiset keeps repeats, so a record stored twice makes a comparison fail instead of
        // vanishing.
        std::multiset<int> numbers;
        for (const auto& [key, record] : run.state->TempEventData().items()) numbers.insert(record["properties"]["n"].get<int>());
        return numbers;
    }
};

// A store no larger than the limit goes out as one batch; otherwise a batch is half the limit plus
// one. With 101 stored and a limit of 100, the first batch is 100 / 2 + 1 = 51 and the remaining
// 50 fit in one more. With a limit of 0 each batch is 0 / 2 + 1 = 1, so uploading still makes
// progress.
TEST_F(EventServiceUploadTest, BatchesTakeTheWholeStoreUpToTheLimitElseHalfOfItAndOne) {
    struct Case {
        const char* name;
        int stored, maxSyncEvents;
        std::vector<std::size_t> batches;
    } cases[] = {
        {"100 with the default limit", 100, 100, {100}},
        {"101 with the default limit", 101, 100, {51, 50}},
        {"a limit of 0", 3, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBackend({{"AppPanelOnly", true}}, {.maxSyncEvents = c.maxSyncEvents, .sendDelay = 1});
        {
            Run run(*this);
            run.Store(c.stored);
            run.Start();
            std::vector<std::size_t> batches;
            std::size_t waiting = run.Waiting();
            // Batch sizes are read from drops in the number of waiting records. Nothing is
            // recorded during this loop, so the unsigned difference can't wrap.
            ASSERT_TRUE(run.StepUntil([&] {
                if (run.Waiting() != waiting) {
                    batches.push_back(waiting - run.Waiting());
                    waiting = run.Waiting();
                }
                return waiting == 0;
            }));
            EXPECT_EQ(batches, c.batches);
            EXPECT_EQ(Posts(), static_cast<int>(c.batches.size()));
            std::vector<int> arrived;
            for (const auto& record : Ingested()) arrived.push_back(record["properties"]["n"].get<int>());
            std::vector<int> expected(c.stored);
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(arrived, expected) << "oldest first";
            // The counter rises once per upload, so here it equals the number of batches.
            EXPECT_EQ(run.events->LockCounter(), static_cast<int>(c.batches.size()));
        }
        // The next case needs a fresh start: the inner block has already ended the Run, the
        // backend goes before its folder is deleted, and removing the preferences file and
        // clearing the log keeps records and counts from carrying over.
        _backend.reset();
        std::filesystem::remove_all(_folder / "backend");
        std::filesystem::remove(_data / "PlayerPrefs.json");
        _log.Clear();
    }
}

TEST_F(EventServiceUploadTest, AnAttemptInProgressSendsOnlyItsBatchAndRefusesAnother) {
    StartBackend({{"AppPanelOnly", true}}, {.sendDelay = 1});
    Run run(*this);
    run.Store(3);
    run.Start();
    // The delay keeps the first request open long enough to record more events and try a second
    // upload while it runs.
    _backend->faults().Set(Listener::Ingest, "/track", Fault{FaultKind::Delay, 1500, 1});
    // The counter reaches 1 while the request is still unanswered, which marks the moment the
    // batch 0, 1, 2 is fixed.
    ASSERT_TRUE(run.StepUntil([&] { return run.events->LockCounter() == 1; }));
    run.Record("session_start", JsonNode::parse(R"({"n": 10})"));
    run.Record("session_start", JsonNode::parse(R"({"n": 11})"));
    // The forced attempt finds a sending in progress and completes without a request, leaving the
    // counter at 1.
    Engine::Async::Task<> forced = run.events->SendEventsForced();
    ASSERT_TRUE(run.StepUntil([&] { return forced.IsCompleted(); }));
    EXPECT_EQ(_log.Count(LogLevel::Info, "[EventService] SendDataAsync _isInSendingProcess = True "), 1);
    EXPECT_EQ(run.events->LockCounter(), 1) << "the forced upload sent nothing";

    // The forced attempt is already over, so the next ending seen here is that of the delayed
    // upload.
    AwaitAttempt(run);
    EXPECT_EQ(IngestedNumbers(), (std::multiset<int>{0, 1, 2}));
    EXPECT_EQ(StoredNumbers(run), (std::multiset<int>{10, 11})) << "recorded during the request: kept for the next";
    AwaitAttempt(run);
    EXPECT_EQ(IngestedNumbers(), (std::multiset<int>{0, 1, 2, 10, 11}));
    EXPECT_EQ(Posts(), 2);
}

TEST_F(EventServiceUploadTest, TheBodyOfOneRecord) {
    StartBackend({{"AppPanelOnly", true}}, {.sendDelay = 1});
    // The application info is shared by the whole process, so the old value is kept and put back
    // once the Run is gone.
    const Engine::ApplicationInfo previous = Engine::Application::info();
    Engine::Application::SetInfo({"org.curova.kidsclinic", "2.0.0", "Curova", "Curova"});
    Engine::SystemInfo::SetDeviceModelForTesting("Test Tablet");
    {
        Run run(*this);
        run.Start();
        run.Record("session_start", JsonNode::parse(R"({"name": "fox", "level": 3})"));
        AwaitAttempt(run);
        ASSERT_EQ(_backend->database().EventRecords().size(), 1u);
        // The comparison is on text, so member order counts: the event's own parameters come last,
        // in the order they were given. Language and operating system depend on the machine and
        // are therefore read at run time, with dump() adding the quotes and escapes.
        const std::string expected =
            std::string(R"({"event":"session_start","properties":{"token":"tok-app-7f3a95","app_language":)") +
            JsonNode(Engine::Text::Localization::currentLanguageName()).dump() +
            R"(,"mp_country_code":null,"device_model":"Test Tablet","device_type":"Desktop","os_version":)" +
            JsonNode(Engine::SystemInfo::operatingSystem()).dump() +
            R"(,"first_launch_date":"2023-11-14T22:13:20Z","current_app_version":"2.0.0","min_app_version":"2.0.0",)"
            R"("all_app_versions":"2.0.0","distinct_id":"0b7e3c7a-5d1f-4c2e-9a4b-6f8d2e1c3a5b","session":1,)"
            R"("application":"org.curova.kidsclinic","sandbox":"True","$os":"Editor","idx":1,"name":"fox","level":3}})";
        EXPECT_EQ(_backend->database().EventRecords()[0], expected);
        EXPECT_TRUE(_log.Contains(R"(| JsonString: [{"event":"session_start","properties":{"token":"***")"))
            << "the log shows the body with the token masked";
        EXPECT_TRUE(_log.Contains("[EventService] Status: OK | Response: 1 | JsonString: ["));
    }
    Engine::SystemInfo::SetDeviceModelForTesting("");
    Engine::Application::SetInfo(previous);
}

// Records are added two per step and pile up while answers fail: after the 500 the store holds 1
// and 2, after the 503 it holds 1 to 4, after the dropped connection 1 to 6. The malformed 2xx
// then takes 1 to 8 at once, because the status decides and not the text. The time-out leaves 9
// and 10 for the final upload.
TEST_F(EventServiceUploadTest, ABatchLeavesTheDeviceOnlyAfterA2xxAndEveryEventArrives) {
    StartBackend({{"AppPanelOnly", true}}, {.sendDelay = 1});
    Run run(*this);
    run.Start();
    std::set<int> recorded;
    int n = 0;
    struct Step {
        const char* name;
        Fault fault;
        bool taken;  // the answer was a 2xx: the batch is gone from the device
    } steps[] = {
        {"500", {FaultKind::Status, 500, 1}, false},
        {"503", {FaultKind::Status, 503, 1}, false},
        {"a dropped connection", {FaultKind::DropAfterHeaders, 0, 1}, false},
        {"a 2xx with a malformed text", {FaultKind::NotJson, 0, 1}, true},
        {"a time-out", {FaultKind::Delay, 10500, 1}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (int i = 0; i < 2; ++i) {
            run.Record("session_start", {{"n", ++n}});
            recorded.insert(n);
        }
        _backend->faults().Set(Listener::Ingest, "/track", step.fault);
        const std::multiset<int> before = StoredNumbers(run);
        // The limit is above the default to leave room for the step that has to run into the
        // time-out.
        AwaitAttempt(run, std::chrono::seconds(40));
        if (step.taken) {
            EXPECT_TRUE(run.state->TempEventData().empty());
        } else {
            EXPECT_EQ(StoredNumbers(run), before) << "kept for the next attempt";
        }
        const std::multiset<int> ingested = IngestedNumbers();
        // Turning the multiset into a set ignores repeats: a batch kept after a failed answer is
        // sent again, so an event may arrive more than once.
        std::set<int> held(ingested.begin(), ingested.end());
        for (int number : StoredNumbers(run)) held.insert(number);
        EXPECT_EQ(held, recorded) << "every event is on the device or at the ingest";
    }
    _backend->faults().Clear();
    ASSERT_TRUE(run.StepUntil([&] { return run.state->TempEventData().empty(); }));
    const std::multiset<int> arrived = IngestedNumbers();
    EXPECT_EQ(std::set<int>(arrived.begin(), arrived.end()), recorded) << "each at least once";
    // Four of the five steps keep their batch, and each must have logged this warning; none of
    // them may count as an error.
    EXPECT_GE(_log.Count(LogLevel::Warning, "the records stay for the next attempt"), 4);
    EXPECT_EQ(_log.Count(LogLevel::Error), 0) << _log.Dump();

    run.Record("session_start", {{"n", 1000}});
    // Unlike the 5xx answers above, a 400 drops the batch, so event 1000 ends up neither on the
    // device nor at the ingest.
    _backend->faults().Set(Listener::Ingest, "/track", Fault{FaultKind::Status, 400, 1});
    AwaitAttempt(run);
    EXPECT_TRUE(run.state->TempEventData().empty()) << "refused for good: removed";
    EXPECT_EQ(IngestedNumbers().count(1000), 0u);
    EXPECT_EQ(_log.Count(LogLevel::Error, "[EventService] The analytics address refused the records (status 400)"), 1);
    EXPECT_TRUE(_log.Contains("[EventService] Status: BadRequest | Response: "));
}

TEST_F(EventServiceUploadTest, ABackendStoppedMidUploadGetsEveryEventOnceItIsBack) {
    StartBackend({{"AppPanelOnly", true}}, {.sendDelay = 1});
    // The ports are copied now because the backend object is destroyed before they are needed
    // again.
    const Backend::ListenerPorts ports = _backend->ports();
    Run run(*this);
    run.Start();
    for (int n = 1; n <= 3; ++n) run.Record("session_start", {{"n", n}});
    _backend->faults().Set(Listener::Ingest, "/track", Fault{FaultKind::Delay, 5000, 1});
    // Stopping the backend only tests an interrupted upload if the request has begun, hence the
    // wait for the counter and a few more frames.
    ASSERT_TRUE(run.StepUntil([&] { return run.events->LockCounter() == 1; }));
    run.world.StepFrames(3);
    _backend.reset();  // mid-upload
    AwaitAttempt(run);
    run.Record("session_start", {{"n", 4}});

    // Back on the same ports and folder.
    Engine::FileSystem::WriteAtomically(_backendFolder / "backend-settings.json",
                                        nlohmann::json{{"passwordIterations", 1000}, {"apiPort", ports.api},
                                                       {"ingestPort", ports.ingest}, {"probePort", ports.probe},
                                                       {"controlPort", ports.control}}.dump());
    // The Run lives on through the restart, so the backend has to come back where the service
    // already sends.
    _backend = std::make_unique<Backend::LocalBackend>(_backendFolder, _backendFolder.parent_path() / "seed.json");
    ASSERT_TRUE(run.StepUntil([&] { return run.state->TempEventData().empty(); }));
    const std::multiset<int> arrived = IngestedNumbers();
    EXPECT_EQ(std::set<int>(arrived.begin(), arrived.end()), (std::set<int>{1, 2, 3, 4}));
}

// Records events in a loop in a child process; each write returns once its record is stored.
TEST_F(EventServiceUploadTest, KilledWriter) {
    // Held outside the callback so that the first write builds the service and later writes reuse
    // it.
    std::unique_ptr<Run> run;
    Engine::Testing::KillAndReload::RunWriter([&](const Engine::Testing::KillAndReload::Child& child, int n) {
        if (!run) {
            // The fixture's folders must point into the child's folder before the backend and the
            // Run are created, or the parent would look for the store in the wrong place.
            _dataFolder = child.folder;
            _backendFolder = child.folder / "backend";
            StartBackend();
            run = std::make_unique<Run>(*this);
            run->Start();
            // Without a connection nothing is uploaded, so the records stay in the store where the
            // parent looks for them.
            Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
        }
        // The trial number lets the parent tell this run's records from those of other trials.
        run->Record("session_start", {{"trial", child.trial}, {"n", n}});
    });
}

TEST_F(EventServiceUploadTest, EveryReportedEventSurvivesAKill) {
    Engine::Testing::ScopedEnvironment trials("CUROVA_KILL_TRIALS", "20");
    Engine::Testing::TempFolder folder;
    // The writer is found by its test name, so renaming KilledWriter means changing this string
    // too.
    const auto summary = Engine::Testing::KillAndReload::Run(
        "EventServiceUploadTest.KilledWriter", folder.path(), [&](int trial, int completed) {
            Engine::Testing::TestWorld world;
            Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(folder / "PlayerPrefs.json"));
            Engine::FileSystem::WriteAtomically(_content / AnalyticsConfig::kPath, R"({"$type": "Analytics.AnalyticsConfig"})");
            Engine::Assets::SetContentRoot(_content.path());
            const AnalyticsConfig* config = Engine::Assets::Current().Load<AnalyticsConfig>(AnalyticsConfig::kPath);
            ASSERT_NE(config, nullptr);
            // The store is read through a new data service, as a restarted game would read it.
            EventDataService state(*config, "");
            std::set<int> held;
            for (const auto& [key, record] : state.TempEventData().items()) {
                if (record["properties"]["trial"] == trial) held.insert(record["properties"]["n"].get<int>());
            }
            // Only writes reported as completed are required. With 7 completed, events 1 to 7 must
            // be there; an eighth, stored just before the kill, may be there too and is no
            // failure.
            for (int n = 1; n <= completed; ++n) EXPECT_TRUE(held.contains(n)) << "trial " << trial << " lost event " << n;
        });
    EXPECT_EQ(summary.trials, 20);
}

}  // namespace
}  // namespace Analytics
