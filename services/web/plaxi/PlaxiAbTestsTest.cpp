/*
 * Drives the A/B start sequence end to end against a local backend and checks what it leaves
 * behind: published maps, preferences, analytics calls and log lines. Launch() builds a Run, which
 * signs in and subscribes, and Start() then steps its world until the sequence ends. Launches in
 * one test share the backend, the log, the account token and, unless the file name is changed, the
 * preferences, which is how a second launch stands for a later run. Requests are counted from the
 * backend's log lines.
 */
#include "services/web/plaxi/PlaxiAbTests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/EventDataService.h"
#include "services/network/NetworkRequests.h"
#include "services/web/plaxi/PlaxiTestBackend.h"
#include "services/web/plaxi/RecordingEventService.h"
#include "tools/backend/FaultPlan.h"

namespace Runtime::Plaxi {
namespace {

using Analytics::ActiveAbTests;
using Engine::Text::JsonNode;
using Testing::RecordingEventService;

// Marked as not Android, so the old-system rule returns before it looks at this text.
const PlaxiAbTests::Platform kLinux{false, "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)"};
const PlaxiAbTests::Platform kAndroid10{true, "Android OS 10 / API-29 (QKQ1.190910.002/V12.0.1.0.QFJMIXM)"};
// Its version piece is "8.1.0", which matches no entry of the old-version list although "8" is
// one.
const PlaxiAbTests::Platform kAndroid81{true, "Android OS 8.1.0 / API-27 (OPM1.171019.011/V10.3.2.0.ODLMIXM)"};

constexpr const char* kTest1Variant = "android_monetization_Molarist_test1_var1";

// Every test of the seed but the switched-off one, in list order.
ActiveAbTests AllVariants(std::string test1 = kTest1Variant) {
    // Tests 7 and 8 share one variant text on purpose: the map keeps both, while the events are
    // sent once per text.
    return ActiveAbTests({{1, std::move(test1)}, {101, "carousel_fast"}, {7, "plaxi_shared_var"},
                          {8, "plaxi_shared_var"}, {12, "plainvariant"}});
}

// Launches of one install over one preferences file against the local backend; each launch is a
// new world with its own services, signed in with the install's account.
class PlaxiAbTestsTest : public ::testing::Test {
protected:
    struct Run {
        Run(PlaxiAbTestsTest& fixture, PlaxiAbTests::Platform platform, std::vector<std::string> versions) {
            // Comes before the services are built, so that they read this install's file. The
            // store is set for the whole process: after another Launch, Stored() reads the newer
            // launch's store.
            Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(fixture._folder / fixture._prefsFile));
            requests = Testing::RequestsTo(*fixture._backend);
            data = std::make_unique<Analytics::EventDataService>(config, "");
            data->Data().SetAppAllVersion(std::move(versions));
            controller = std::make_unique<Analytics::AbTestController>(
                Analytics::AbTestController::Settings{}, events,
                [this](std::int32_t id) { return requests->GetAbTestVariant(id); });
            tests = std::make_unique<PlaxiAbTests>(*requests, *data, events, *controller,
                                                   fixture._backend->ProbeUrl(), std::move(platform));
            // Subscribing reports the current value at once, so published[0] is the empty map and
            // the sequence's own map is published[1].
            tests->ActiveAbTest().Subscribe([this](const ActiveAbTests& map) {
                published.push_back(map);
                // Reads the flag inside the callback, which is the only way to see whether it was
                // set before the map went out.
                syncedWhenPublished.push_back(tests->AbTestsSyncronized());
            });
            SignIn(fixture);
        }
        ~Run() {
            // The A/B service goes first because it holds references to the controller, the data
            // service and the requests; the controller's callback uses the requests too, and those
            // live until the members are destroyed.
            tests.reset();
            controller.reset();
            data.reset();
        }

        void SignIn(PlaxiAbTestsTest& fixture) {
            // The token is obtained once per fixture and reused, so that later launches log in to
            // the same account.
            if (fixture._ajwt.empty()) fixture._ajwt = Await(requests->SilentSignAsync()).Data->Ajwt;
            Await(requests->SilentLoginAsync(fixture._ajwt));
        }
        template <class T>
        T Await(Engine::Async::Task<T> task) {
            // EXPECT and not ASSERT, since gtest's ASSERT macros can only be used in functions
            // that return void.
            EXPECT_TRUE(world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
            return task.GetResult();
        }
        // Runs the start sequence to its end; the task, ended.
        Engine::Async::Task<> Start() {
            Engine::Async::Task<> started = tests->StartAsync(lifetime.token());
            EXPECT_TRUE(world.StepWhile([&] { return !started.IsCompleted(); })) << "the sequence did not end";
            world.Step();
            return started;
        }

        Engine::Testing::TestWorld world;
        std::unique_ptr<Network::NetworkRequests> requests;
        Analytics::AnalyticsConfig config;
        std::unique_ptr<Analytics::EventDataService> data;
        RecordingEventService events;
        std::unique_ptr<Analytics::AbTestController> controller;
        std::unique_ptr<PlaxiAbTests> tests;
        Engine::Async::CancellationTokenSource lifetime;
        std::vector<ActiveAbTests> published;
        std::vector<bool> syncedWhenPublished;
    };

    ~PlaxiAbTestsTest() override {
        // Stops the backend explicitly, while the folder and the log it uses still exist.
        _backend.reset();
        // The default CA file is static state and would otherwise carry over into later tests.
        Engine::Net::WebRequest::SetDefaultCaFile({});
    }

    std::unique_ptr<Run> Launch(PlaxiAbTests::Platform platform = kLinux, std::vector<std::string> versions = {"1.0.0"}) {
        return std::make_unique<Run>(*this, std::move(platform), std::move(versions));
    }
    // The slash at the end leaves out the list request, which is logged as "GET /v1/abtest 200".
    int VariantRequests() const { return _log.Count(Engine::LogLevel::Info, "[Backend] GET /v1/abtest/"); }
    static JsonNode Stored() {
        // The fallback text "null" parses to a JSON null, so comparing the result with nullptr
        // asks whether nothing was stored.
        return JsonNode::parse(Engine::PlayerPrefs::GetString("PlaxiAbTest.selected_abtest", "null"));
    }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    Engine::Testing::TempFolder _folder;
    // Declared after the folder it is started on, since members are initialised in order of
    // declaration.
    std::unique_ptr<Backend::LocalBackend> _backend = Testing::StartPlaxiBackend(_folder.path());
    std::string _ajwt;
    std::string _prefsFile = "PlayerPrefs.json";  // another name is another install
};

TEST_F(PlaxiAbTestsTest, AFreshInstallFetchesPublishesReportsStoresAndMergesEveryTest) {
    auto run = Launch();
    EXPECT_FALSE(run->tests->AbTestsSyncronized());
    ASSERT_EQ(run->published.size(), 1u);
    EXPECT_TRUE(run->published[0].Pairs().empty());

    run->Start().GetResult();
    EXPECT_FALSE(run->tests->IsOldUser());
    EXPECT_TRUE(_log.Contains("is old False"));
    // Five tests that end up in the map, plus the switched-off one, which has to be asked before
    // it is known to be disabled.
    EXPECT_EQ(VariantRequests(), 6);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[ABTestService] Abtest - switched_off is disabled"), 1);

    ASSERT_EQ(run->published.size(), 2u);
    EXPECT_EQ(run->published[1], AllVariants());
    EXPECT_TRUE(run->syncedWhenPublished[1]) << "the flag is set before the map is published";
    EXPECT_TRUE(run->tests->AbTestsSyncronized());
    // The keys stay in list order, 101 before 7, not in numeric or text order.
    EXPECT_EQ(Stored().dump(), R"({"1":"android_monetization_Molarist_test1_var1","101":"carousel_fast",)"
                               R"("7":"plaxi_shared_var","8":"plaxi_shared_var","12":"plainvariant"})");
    EXPECT_EQ(run->controller->ActiveAbTest().Value(), AllVariants());

    ASSERT_EQ(run->events.userProperties().size(), 1u);
    EXPECT_EQ(run->events.userProperties()[0].first, "ab_tests_group_names");
    // The property has one entry per test, so the shared text is there twice, unlike in the events
    // below.
    EXPECT_EQ(run->events.userProperties()[0].second,
              "android_monetization_Molarist_test1_var1, carousel_fast, plaxi_shared_var, plaxi_shared_var, plainvariant");
    EXPECT_TRUE(_log.Contains("[InAppAbTest] Selected variants: 'android_monetization_Molarist_test1_var1, carousel_fast"));

    // One event per variant text, "test_name" without its last "_..." part.
    struct Sent { const char* testName; const char* groupName; } sent[] = {
        {"android_monetization_Molarist_test1", kTest1Variant},
        {"carousel", "carousel_fast"},
        {"plaxi_shared", "plaxi_shared_var"},
        {"plainvariant", "plainvariant"}};
    // Five variants but four events: test 8 finds the mark that test 7 has just set.
    ASSERT_EQ(run->events.events.size(), std::size(sent));
    for (std::size_t i = 0; i < std::size(sent); ++i) {
        SCOPED_TRACE(sent[i].groupName);
        EXPECT_EQ(run->events.events[i].first, "ab_test");
        EXPECT_EQ(run->events.events[i].second.dump(),
                  JsonNode({{"test_name", sent[i].testName}, {"group_name", sent[i].groupName}}).dump());
        // The mark is stored as the JSON text of a boolean.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string("PlaxiAbTest.") + sent[i].groupName + "_isSend_key"), "true");
    }
}

TEST_F(PlaxiAbTestsTest, ALaterRunFetchesNothingAndPublishesTheStoredMapWithoutReportingItAgain) {
    // The temporary Run is destroyed at the end of this statement, so the first launch is over
    // before the second begins.
    Launch()->Start().GetResult();
    const int fetched = VariantRequests();

    auto second = Launch(kLinux, {"1.0.0", "1.1.0"});
    second->Start().GetResult();
    EXPECT_TRUE(second->tests->IsOldUser());
    EXPECT_TRUE(_log.Contains("is old True"));
    // The disabled test never reached the stored map: after 6 requests in the first launch the
    // total is 7.
    EXPECT_EQ(VariantRequests(), fetched + 1) << "only the switched-off test is asked again";
    ASSERT_EQ(second->published.size(), 2u);
    EXPECT_EQ(second->published[1], AllVariants());
    EXPECT_TRUE(second->events.events.empty()) << "every variant is marked sent";
    // Only the events are guarded by marks; the group names are set again in every run that has
    // variants.
    EXPECT_EQ(second->events.userProperties().size(), 1u);
    EXPECT_EQ(second->controller->ActiveAbTest().Value(), AllVariants());
}

TEST_F(PlaxiAbTestsTest, OldAndroidSystemsGetTheFixedVariantOfTest1) {
    struct Case { const char* name; PlaxiAbTests::Platform platform; const char* osLine; std::string test1; } cases[] = {
        {"Android 10", kAndroid10, "os 10", PlaxiAbTests::OldOsForcesVariant},
        {"Android 8.1.0", kAndroid81, "os 8.1.0", kTest1Variant},
        {"not Android", kLinux, nullptr, kTest1Variant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate preferences file makes each case a fresh install. With a shared one, test 1
        // would already be stored after the first case and could not be forced any more.
        _prefsFile = std::string(c.name) + ".json";
        // The counts below are per case, so lines of the case before must not be left in the log.
        _log.Clear();
        auto run = Launch(c.platform);
        run->Start().GetResult();
        EXPECT_EQ(run->published.back(), AllVariants(c.test1));
        const int forcedLines = _log.Count(Engine::LogLevel::Info, "os for abtest android_monetization_Molarist_test1_var0");
        // The forced-variant lines also contain "os ", so they are subtracted to leave the version
        // line: on Android 10 that is 6 - 5 = 1, on 8.1.0 it is 1 - 0 = 1.
        EXPECT_EQ(_log.Count(Engine::LogLevel::Info, "os ") - forcedLines, c.osLine ? 1 : 0);
        if (c.osLine) {
            EXPECT_TRUE(_log.Contains(c.osLine));
        }
        EXPECT_EQ(forcedLines, c.test1 == kTest1Variant ? 0 : 5) << "one line per pair of the map";
    }
}

TEST_F(PlaxiAbTestsTest, AStoredTest1KeepsItsVariantOnAnOldSystem) {
    // Stores var1 of test 1 on a system the rule does not touch.
    Launch(kLinux)->Start().GetResult();
    auto onAndroid10 = Launch(kAndroid10, {"1.0.0", "1.1.0"});
    onAndroid10->Start().GetResult();
    // Test 1 is not fetched again, so the rule finds no pair to replace and the stored variant
    // wins.
    EXPECT_EQ(onAndroid10->published.back(), AllVariants());
    EXPECT_EQ(Stored().at("1"), kTest1Variant);
}

TEST_F(PlaxiAbTestsTest, AFailedListRequestPublishesStoresAndMergesNothing) {
    _backend->faults().Set(Backend::Listener::Api, "/v1/abtest", {Backend::FaultKind::Status, 500});
    auto run = Launch();
    Engine::Async::Task<> started = run->Start();
    // Faulted, not cancelled: the failure of the list request itself is what ends the task.
    EXPECT_TRUE(started.IsFaulted());
    EXPECT_FALSE(run->tests->AbTestsSyncronized());
    // Just the empty map from subscribing.
    EXPECT_EQ(run->published.size(), 1u);
    EXPECT_EQ(Stored(), nullptr);
    EXPECT_TRUE(run->controller->ActiveAbTest().Value().Pairs().empty());
    EXPECT_TRUE(run->events.events.empty());
    // The variants are asked for only after the list has arrived.
    EXPECT_EQ(VariantRequests(), 0);
}

TEST_F(PlaxiAbTestsTest, TheSequenceEndsCancelledWithItsScopeWhereverItWaits) {
    // Offline: the sequence waits for a connection; then the scope ends and the service goes.
    _backend->faults().Set(Backend::Listener::Probe, "/", {Backend::FaultKind::Status, 503});
    // Signing in still works here, because the fault is on the probe listener and the account
    // calls go to the API.
    auto offline = Launch();
    Engine::Async::Task<> waiting = offline->tests->StartAsync(offline->lifetime.token());
    offline->world.StepFrames(5);
    EXPECT_FALSE(waiting.IsCompleted());
    offline->lifetime.Cancel();
    // Checked without stepping the world: the task is already cancelled when Cancel() returns.
    EXPECT_TRUE(waiting.IsCanceled());
    offline->tests.reset();
    // Lets plenty of time pass with the service gone, so that anything left of the connection wait
    // would get its chance to run and show up as a logged failure.
    offline->world.StepSeconds(25.f);
    // Without this the second launch would also stay offline and never send the list request.
    _backend->faults().Clear();

    // Mid-request: the answer comes after the service is gone and finds nothing to resume.
    _backend->faults().Set(Backend::Listener::Api, "/v1/abtest", {Backend::FaultKind::Delay, 1000, 1});
    auto online = Launch();
    Engine::Async::Task<> asking = online->tests->StartAsync(online->lifetime.token());
    // The list request has reached the backend, which holds its answer back for a second.
    ASSERT_TRUE(online->world.StepWhile([&] { return _backend->faults().Pending(Backend::Listener::Api, "/v1/abtest"); }));
    online->lifetime.Cancel();
    EXPECT_TRUE(asking.IsCanceled());
    online->tests.reset();
    // Waits for the backend's own log line, which shows that the delayed answer was sent after the
    // service had been destroyed.
    EXPECT_TRUE(online->world.StepWhile([&] { return _log.Count(Engine::LogLevel::Info, "[Backend] GET /v1/abtest 200") < 1; }));
    // Some more frames give the late answer time to come in before the checks.
    online->world.StepFrames(10);
    EXPECT_EQ(Stored(), nullptr);
    // Covers both halves of the test, as the log was not cleared in between.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Runtime::Plaxi
