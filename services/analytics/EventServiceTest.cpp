/*
 * Drives the event service against a local backend and checks what it leaves in the analytics
 * state, in the player prefs and at the backend. A test starts the backend, builds a Run and then
 * either calls its Start or initialises state and service by hand, when events must come in
 * between. Building a second Run over the same prefs plays a restart of the app. Reachability is
 * switched by hand to put the service offline, and stepping the world lets its waiting tasks go
 * on.
 */
#include "services/analytics/EventService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/analytics/Detail/AnalyticsFixture.h"

namespace Analytics {
namespace {

using Engine::LogLevel;
using Engine::Text::JsonNode;
using Testing::kAppToken;
using Testing::kCommonToken;

class EventServiceTest : public Testing::AnalyticsFixture {};

// The stored records, oldest first.
std::vector<JsonNode> Records(const EventDataService& state) {
    // The records are copied, so the result stays usable when an upload later empties the store.
    std::vector<JsonNode> records;
    for (const auto& [key, record] : state.TempEventData().items()) records.push_back(record);
    return records;
}

// Each case gets a fresh backend and fresh prefs. The first one sets two flags at once to show
// that BothPanels outranks AppPanelOnly.
TEST_F(EventServiceTest, TheRoutingChoosesThePanels) {
    struct Case {
        const char* name;
        nlohmann::json routing;
        bool offline;
        std::vector<std::string> tokens;  // of the records made, in order
        // Runs parallel to `tokens`. Both records of one event share the number 1, while an event
        // that goes to the common panel alone leaves it at 0.
        std::vector<int> idx;
        const char* line;  // logged for the event; nullptr: no routing line
    } cases[] = {
        {"both panels", {{"BothPanels", true}, {"AppPanelOnly", true}}, false, {kAppToken, kCommonToken}, {1, 1},
         "[EventService] send to both panels"},
        {"app panel only", {{"AppPanelOnly", true}}, false, {kAppToken}, {1}, "[EventService] send to AppPanel Only"},
        {"common panel only", {{"CommonMoreAppsOnly", true}}, false, {kCommonToken}, {0},
         "[EventService] send to CommonMoreApps Only"},
        {"none", {{"InfoIsLoaded", true}}, false, {}, {}, nullptr},
        {"offline after initialisation", {{"CommonMoreAppsOnly", true}}, true, {kAppToken}, {1},
         "[EventService] no internet use game panel only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBackend(c.routing);
        {
            // The block ends the run before its backend and files are removed below.
            Run run(*this);
            run.Start();
            // Switched off after Start, when the routing is already loaded. That routing asks for
            // the common panel, so the app token in the record shows that being offline overrides
            // it.
            if (c.offline) Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
            // Drops the lines of the start, so the counts below cover this one event.
            _log.Clear();
            run.Record("session_start", JsonNode::parse(R"({"n": 1})"));
            const std::vector<JsonNode> records = Records(*run.state);
            // A fatal check, because the loop below indexes `tokens` and `idx` by record number.
            ASSERT_EQ(records.size(), c.tokens.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                EXPECT_EQ(records[i]["event"], "session_start");
                EXPECT_EQ(records[i]["properties"]["token"], c.tokens[i]);
                EXPECT_EQ(records[i]["properties"]["idx"], c.idx[i]);
                EXPECT_EQ(records[i]["properties"]["n"], 1);
            }
            // Without a routing line, even the beginning shared by the three panel lines must be
            // absent.
            if (c.line) EXPECT_EQ(_log.Count(LogLevel::Info, c.line), 1);
            else EXPECT_EQ(_log.Count(LogLevel::Info, "[EventService] send to"), 0);
            EXPECT_EQ(_log.failureCount() + _log.Count(LogLevel::Warning), 0) << _log.Dump();
        }
        // The prefs file goes as well: records or a routing left in it would carry over into the
        // next case.
        _backend.reset();
        std::filesystem::remove_all(_folder / "backend");
        std::filesystem::remove(_data / "PlayerPrefs.json");
    }
}

TEST_F(EventServiceTest, WithoutARoutingRecordTheLastStoredOneServesElseTheAppPanel) {
    // A null record stands for a backend without routing. The first run also has none stored and
    // falls back to the default; the second finds the one written below.
    StartBackend(nlohmann::json());
    {
        Run run(*this);
        run.Start();
        run.Record("session_start");
        ASSERT_EQ(Records(*run.state).size(), 1u);
        EXPECT_EQ(Records(*run.state)[0]["properties"]["token"], kAppToken) << "the default: app panel only";
    }
    Run run(*this);
    // Has to be in place before Start, since the routing is loaded during initialisation. It is
    // used although its InfoIsLoaded is false.
    Engine::PlayerPrefs::SetString("MixPanelKey.mixpanel_usage_key",
                                   R"({"InfoIsLoaded":false,"BothPanels":false,"AppPanelOnly":false,"CommonMoreAppsOnly":true})");
    run.Start();
    run.Record("session_start");
    // The record of the first run may still be in the store, so the newest one is checked.
    EXPECT_EQ(Records(*run.state).back()["properties"]["token"], kCommonToken) << "the stored record";
}

TEST_F(EventServiceTest, BuiltInPropertiesAndIdxWinOverParametersOverExternalOverUserProperties) {
    StartBackend();
    Run run(*this);
    run.Start();
    // The keys overlap on purpose: "p" is also a parameter, "u" is also external, and "e" appears
    // in all three sources.
    run.events->SetUserProperty(JsonNode::parse(R"({"u": "user", "p": "user", "e": "user", "account_id": 42})"));
    run.events->AddExternalProperty("e", "external");
    run.events->AddExternalProperty("u", "external");
    EXPECT_THROW(run.events->AddExternalProperty("u", "again"), DuplicateKeyError);
    // Update creates a missing key and replaces an existing one, where Add throws for a key
    // already present.
    run.events->UpdateExternalProperty("x", 1);
    run.events->UpdateExternalProperty("x", 2);
    // "session", "token" and "idx" collide with built-in properties, so 99, "forged" and 7 must
    // not reach the record.
    run.Record("session_start", JsonNode::parse(R"({"p": "param", "session": 99, "token": "forged", "idx": 7, "e": "param"})"));

    const JsonNode properties = Records(*run.state).at(0)["properties"];
    std::vector<std::string> added;
    bool pastIdx = false;
    for (const auto& [key, value] : properties.items()) {
        // Tested before the flag is set, so "idx" itself is left out. Of the keys behind it, "p"
        // and "e" come from the parameters, "u" and "x" from the external properties, and
        // "account_id" is the one user property not yet taken.
        if (pastIdx) added.push_back(key);
        if (key == "idx") pastIdx = true;
    }
    EXPECT_THAT(added, ::testing::ElementsAre("p", "e", "u", "x", "account_id")) << "parameters, external, user";
    EXPECT_EQ(properties["token"], kAppToken);
    EXPECT_EQ(properties["session"], 1);
    EXPECT_EQ(properties["idx"], 1);
    EXPECT_EQ(properties["p"], "param");
    EXPECT_EQ(properties["e"], "param");
    EXPECT_EQ(properties["u"], "external");
    EXPECT_EQ(properties["x"], 2);
    EXPECT_EQ(properties["account_id"], 42);
    EXPECT_TRUE(run.events->IsUserIdSet());
    EXPECT_FALSE(run.events->IsAbTestGroupNameSet());
    run.events->SetUserProperty("ab_tests_group_names", "menu_carousel_speed:carousel_fast");
    EXPECT_TRUE(run.events->IsAbTestGroupNameSet());
    // The stored user properties keep their own values: "u" is still "user" here, though the
    // record carried "external".
    EXPECT_EQ(Engine::PlayerPrefs::GetString("analytics.user_prop"),
              R"({"u":"user","p":"user","e":"user","account_id":42,"ab_tests_group_names":"menu_carousel_speed:carousel_fast"})");
}

TEST_F(EventServiceTest, EventsNotAllowedAreDropped) {
    StartBackend();
    Run run(*this);
    run.Start({"session_start"});
    // Differs from the allowed name in case alone, so the comparison is case-sensitive.
    run.Record("Session_Start");
    run.Record("settings_opened");
    EXPECT_TRUE(run.state->TempEventData().empty());
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[EventService] Not allowed event: Session_Start"), 1);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[EventService] Not allowed event: settings_opened"), 1);
}

TEST_F(EventServiceTest, PendingEventsOfAnEndedRunAreRecordedOnceInTheNext) {
    StartBackend();
    {
        Run run(*this);
        // The state is initialised but the service is not, so the two events below are held as
        // pending.
        run.state->Init();
        Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
        run.Record("session_start", JsonNode::parse(R"({"n": 1})"));
        run.Record("ab_test", JsonNode::parse(R"({"n": 2})"));
        EXPECT_EQ(_log.Count(LogLevel::Warning, "[EventService] Not initialized yet, add to queue session_start"), 1);
        // The stored list keeps name and parameters in order of arrival.
        EXPECT_EQ(Engine::PlayerPrefs::GetString("analytics.event_queue_key"),
                  R"([{"Item1":"session_start","Item2":{"n":1}},{"Item1":"ab_test","Item2":{"n":2}}])");
        Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
        run.Start();  // initialised, but the run ends before the account id is known
        run.world.StepFrames(10);
        EXPECT_TRUE(run.state->TempEventData().empty());
    }
    _log.Clear();
    Run run(*this);
    run.Start();
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[EventService] find offline events count 2"), 1);
    run.world.StepFrames(10);
    EXPECT_TRUE(run.state->TempEventData().empty()) << "they wait for the account id";
    run.events->SetUserProperty("account_id", 42);
    // The forced upload may take the records out of the store between two checks, so arrival at
    // the backend counts as well.
    ASSERT_TRUE(run.StepUntil([&] { return Records(*run.state).size() == 2 || IngestedNumbers().size() == 2; }));
    ASSERT_TRUE(run.StepUntil([&] { return IngestedNumbers().size() == 2; })) << "the forced upload sends them";
    EXPECT_EQ(IngestedNumbers(), (std::multiset<int>{1, 2}));
    // The user property is the number 42, but a resent event gets the id as a text parameter, and
    // parameters outrank user properties.
    for (const auto& record : Ingested()) EXPECT_EQ(record["properties"]["account_id"], "42") << "the parameter's text wins";
    EXPECT_EQ(Engine::PlayerPrefs::GetString("analytics.event_queue_key"), "[]");
    // Gives a second copy time to show up.
    run.world.StepFrames(30);
    EXPECT_EQ(IngestedNumbers().size(), 2u) << "each once";
}

TEST_F(EventServiceTest, PendingEventsOfThisRunWaitForInitialisationAndTheAccountId) {
    StartBackend();
    Run run(*this);
    // Set up by hand instead of through Start, because the event must be recorded before the
    // service's Init.
    run.state->Init();
    run.state->SetAllowedEvents({"session_start"});
    run.state->SetDeviceId(Testing::kDeviceId);
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    run.Record("session_start", JsonNode::parse(R"({"n": 1, "account_id": 7})"));
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    run.events->Init();
    ASSERT_TRUE(run.StepUntil([&] { return run.events->IsInitialized(); }));
    // Initialisation alone does not release the event; the account id is still unknown.
    run.world.StepFrames(5);
    EXPECT_TRUE(run.state->TempEventData().empty());
    run.events->SetUserProperty("account_id", 42);
    ASSERT_TRUE(run.StepUntil([&] { return run.state->TempEventData().size() == 1; }));
    // The event's own 7 is neither replaced on resending nor overridden by the user property 42.
    EXPECT_EQ(Records(*run.state)[0]["properties"]["account_id"], 7) << "a parameter already there stays";
    EXPECT_EQ(_log.Count(LogLevel::Warning, "Key: account_id"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("analytics.event_queue_key"), "[]") << "gone once its record is stored";
}

TEST_F(EventServiceTest, AnEmptyAddressLeavesTheServiceUnstartedForTheRun) {
    StartBackend();
    // Replaces the config after StartBackend and before the Run is built, so this run sees the
    // empty address.
    Engine::FileSystem::WriteAtomically(_content / AnalyticsConfig::kPath,
                                        R"({"$type": "Analytics.AnalyticsConfig", "address": "", "token": "t", "commonMoreAppsToken": "c"})");
    Run run(*this);
    run.state->Init();
    run.state->SetAllowedEvents({"session_start"});
    run.events->Init();
    run.world.StepFrames(30);
    EXPECT_FALSE(run.events->IsInitialized());
    EXPECT_EQ(_log.Count(LogLevel::Warning, "[EventService] will not work, url is empty"), 1);
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    run.Record("session_start");
    EXPECT_TRUE(run.state->TempEventData().empty());
    // The event is not lost: it stays in the list that a later run reads.
    EXPECT_EQ(run.state->SavedEventsBeforeInit().size(), 1u) << "offline events stay pending";
}

}  // namespace
}  // namespace Analytics
