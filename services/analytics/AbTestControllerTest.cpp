/*
 * Runs the controller against scripted backend answers, a recording event service and preferences
 * that are in memory unless a test replaces them, then checks what was asked, stored, sent and
 * published. Configure and the answers describe the tests, Launch builds the controller of one
 * run, and Receive expects a whole receive to finish synchronously. Launching again over the same
 * store plays a later run, while installing a new store plays a fresh install. Hold keeps a
 * request open for the tests of merging and cancellation.
 */
#include "services/analytics/AbTestController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/core/FileSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/ABTestConfig.h"
#include "services/analytics/IEventService.h"

namespace Analytics {
namespace {

using Engine::Text::JsonNode;
using Runtime::Network::AbTestModel;

// Records what the controller reports.
class RecordingEventService final : public IEventService {
public:
    bool IsAccountId() const override { return false; }
    void SetIsAccountId(bool) override {}
    bool IsAbTestPropertySet() const override { return false; }
    bool IsUserIdSet() const override { return true; }
    bool IsAbTestGroupNameSet() const override { return false; }
    std::optional<bool> FromInviteFriend() const override { return std::nullopt; }
    void SetFromInviteFriend(std::optional<bool>) override {}
    void SendEvent(const std::string& eventName) override { events.emplace_back(eventName, JsonNode::object()); }
    void SendEvent(const std::string& eventName, JsonNode eventParams) override {
        events.emplace_back(eventName, std::move(eventParams));
    }
    void SetUserProperty(const JsonNode&) override {}
    void SetUserProperty(const std::string& key, JsonNode property) override {
        properties.emplace_back(key, std::move(property));
    }
    void AddExternalProperty(const std::string&, JsonNode) override {}
    void UpdateExternalProperty(const std::string&, JsonNode) override {}
    Engine::Async::Task<> SendEventsForced() override { return {}; }

    std::vector<std::pair<std::string, JsonNode>> events;
    std::vector<std::pair<std::string, JsonNode>> properties;
};

class FixedHandler final : public IAbTestVariantHandler {
public:
    explicit FixedHandler(bool allows) : _allows(allows) {}
    // The task is already complete, so awaiting it does not leave the receive pending and Receive
    // can check the outcome at once.
    Engine::Async::Task<bool> CanGet() override { return Engine::Async::Task<bool>::FromResult(_allows); }

private:
    bool _allows;
};

// The variant is an index into the names and is passed on unchecked, so a test can build answers
// whose index fits no name.
AbTestModel::AbTestWithVariant Answer(bool enabled, int variant, std::vector<std::string> names) {
    AbTestModel::AbTestWithVariant answer;
    answer.Enabled = enabled;
    answer.Variant = variant;
    for (auto& name : names) answer.Variants.push_back({std::move(name)});
    return answer;
}

constexpr const char* kStoredKey = "ABTest.selected_abtest";

// Preferences of one install, the backend's answers per test id (an id without an answer fails
// the request) and the requests asked.
class AbTestControllerTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the other members of the fixture are gone before the
    // world ends.
    Engine::Testing::TestWorld world;
    // The fixture is built anew for each test, so no test starts with the map another one stored.
    AbTestControllerTest() { Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory()); }

    ABTestConfig& Configure(std::string name, int id, std::unique_ptr<IAbTestVariantHandler> handler = {}) {
        // The controller holds plain pointers to these configs. The fixture owns each one on the
        // heap, so they stay valid when the list grows and after a controller is gone.
        _configs.push_back(std::make_unique<ABTestConfig>(std::move(name), id, std::move(handler)));
        return *_configs.back();
    }

    // One run of the game: a controller over the configured tests.
    std::unique_ptr<AbTestController> Launch(bool usePlaxiAbTest = false, bool editorRun = false) {
        AbTestController::Settings settings;
        for (const auto& config : _configs) settings.abTestConfigs.push_back(config.get());
        settings.usePlaxiAbTest = usePlaxiAbTest;
        return std::make_unique<AbTestController>(
            std::move(settings), events,
            [this](std::int32_t id) {
                // Recorded before the answer is looked up, so failing and held requests count as
                // asked too.
                asked.push_back(id);
                // A held id takes precedence over a prepared answer.
                if (auto pending = _pending.find(id); pending != _pending.end()) return pending->second.task();
                auto answer = answers.find(id);
                if (answer == answers.end()) {
                    // The failure travels inside the task, so it is raised where the controller
                    // awaits the request and not in the call that starts it.
                    return Engine::Async::Task<AbTestController::VariantAnswer>::FromException(
                        std::make_exception_ptr(std::runtime_error("503 Service Unavailable")));
                }
                return Engine::Async::Task<AbTestController::VariantAnswer>::FromResult({answer->second, {}, {}});
            },
            [editorRun] { return editorRun; });
    }

    static void Receive(AbTestController& controller) {
        Engine::Async::Task<> receive = controller.ReceiveVariants();
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(receive.IsCompletedSuccessfully());
    }

    // Call this before the receive reaches the id, or the request is answered or fails at once.
    // The reference stays valid when other ids are held, since map elements do not move.
    Engine::Async::TaskCompletionSource<AbTestController::VariantAnswer>& Hold(int id) { return _pending[id]; }

    std::string Stored() const { return Engine::PlayerPrefs::GetString(kStoredKey); }
    std::vector<std::string> GroupNameProperties() const {
        std::vector<std::string> values;
        for (const auto& [key, value] : events.properties) {
            // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
            EXPECT_EQ(key, "ab_tests_group_names");
            values.push_back(value.get<std::string>());
        }
        return values;
    }

    RecordingEventService events;
    std::map<int, AbTestModel::AbTestWithVariant> answers;
    std::vector<int> asked;
    Engine::Testing::LogCapture log;

private:
    std::vector<std::unique_ptr<ABTestConfig>> _configs;
    std::map<int, Engine::Async::TaskCompletionSource<AbTestController::VariantAnswer>> _pending;
};

TEST_F(AbTestControllerTest, AFreshInstallGetsReportsAndStoresTheBackendsVariant) {
    Configure("menu_color", 7);
    answers[7] = Answer(true, 1, {"blue", "green"});
    auto controller = Launch();
    std::vector<ActiveAbTests> published;
    // Subscribing calls back at once with the current map, so the first published entry is the
    // state before the receive.
    controller->ActiveAbTest().Subscribe([&](const ActiveAbTests& tests) { published.push_back(tests); });

    Receive(*controller);

    EXPECT_EQ(asked, std::vector<int>{7});
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].first, "ab_test");
    // Index 1 of "blue", "green" picks "green". Comparing the whole text also fixes the order of
    // the two keys.
    EXPECT_EQ(events.events[0].second.dump(), R"({"test_name":"menu_color","group_name":"green"})");
    EXPECT_EQ(Stored(), R"({"7":"green"})");
    EXPECT_EQ(GroupNameProperties(), std::vector<std::string>{"green"});
    ASSERT_EQ(published.size(), 2u) << "the current map at once, then the received one";
    EXPECT_TRUE(published[0].Pairs().empty());
    EXPECT_EQ(published[1], ActiveAbTests({{7, "green"}}));
    EXPECT_EQ(controller->GetAbTestVariant(7), "green");
    EXPECT_EQ(controller->GetAbTestVariant(8), "") << "an unknown id has the empty text";
    EXPECT_TRUE(log.Contains("[ABTestService] User Abtest: green"));
}

TEST_F(AbTestControllerTest, ALaterRunKeepsTheStoredVariantsWithoutAskingOrReporting) {
    Configure("menu_color", 7);
    Configure("hint_speed", 3);
    answers[7] = Answer(true, 0, {"blue"});
    answers[3] = Answer(true, 0, {"fast"});
    Receive(*Launch());
    // If the second run asked the backend after all, "changed" would show up in the stored map.
    answers[7] = Answer(true, 0, {"changed"});
    asked.clear();
    // Clears the first run's properties as well as its events, so the single group-name property
    // below belongs to the second run.
    events = {};

    auto next = Launch();
    std::vector<ActiveAbTests> published;
    next->ActiveAbTest().Subscribe([&](const ActiveAbTests& tests) { published.push_back(tests); });
    Receive(*next);

    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(events.events.empty());
    const ActiveAbTests kept({{7, "blue"}, {3, "fast"}});
    ASSERT_EQ(published.size(), 2u) << "the same map is published again";
    EXPECT_EQ(published[0], kept);
    EXPECT_EQ(published[1], kept);
    // Test 7 stays before 3 because the map keeps the order in which tests were added and does not
    // sort by id.
    EXPECT_EQ(Stored(), R"({"7":"blue","3":"fast"})") << "the stored order is kept";
    EXPECT_EQ(GroupNameProperties(), std::vector<std::string>{"blue, fast"});
}

TEST_F(AbTestControllerTest, ARefusingHandlerStoresTheOfflineVariantWithoutAskingTheBackend) {
    Configure("menu_color", 7, std::make_unique<FixedHandler>(false));
    Configure("hint_speed", 3, std::make_unique<FixedHandler>(true));
    answers[7] = Answer(true, 0, {"blue"});
    answers[3] = Answer(true, 0, {"fast"});

    Receive(*Launch());

    // Test 7 has an answer ready, so its absence here shows that the refusal came before any
    // request.
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(Stored(), R"({"7":"menu_color_offline","3":"fast"})");
    EXPECT_EQ(GroupNameProperties(), std::vector<std::string>{"fast"}) << "offline variants are not group names";
    // The one event is that of hint_speed; an offline variant is stored without being sent.
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_TRUE(log.Contains("[ABTestService] Abtest - menu_color not allowed"));
}

TEST_F(AbTestControllerTest, ATestWithoutAVariantIsSkippedForThisRunOnly) {
    Configure("skipped", 5);
    Configure("hint_speed", 9);
    struct Case {
        const char* what;
        std::optional<AbTestModel::AbTestWithVariant> answer;  // none: the request fails
        bool countsAsDisabled;  // else the backend named an empty variant: reported, not kept
    } cases[] = {
        {"disabled", Answer(false, 0, {"blue"}), true},
        {"request fails", std::nullopt, true},
        {"index past the list", Answer(true, 2, {"blue", "green"}), true},
        {"negative index", Answer(true, -1, {"blue"}), true},
        {"no variants", Answer(true, 0, {}), true},
        {"empty variant name", Answer(true, 0, {""}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh install: "fast" stored for test 9 by the case before would
        // otherwise keep test 9 from being asked.
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
        events = {};
        asked.clear();
        log.Clear();
        answers.clear();
        if (c.answer) answers[5] = *c.answer;
        answers[9] = Answer(true, 0, {"fast"});

        Receive(*Launch());

        EXPECT_EQ(asked, (std::vector<int>{5, 9})) << "the other test goes on";
        EXPECT_EQ(Stored(), R"({"9":"fast"})");
        // The empty name passes the enabled and index checks, so GetVariant logs no warning and
        // sends its event; GetAbVariants then drops the variant.
        EXPECT_EQ(log.Contains("[ABTestService] Abtest - skipped is disabled"), c.countsAsDisabled);
        EXPECT_EQ(log.Contains("[ABTestService] Abtest - 5 is not working"), !c.answer.has_value());
        // One event comes from hint_speed in every case. The empty name adds a second one for the
        // skipped test.
        EXPECT_EQ(events.events.size(), c.countsAsDisabled ? 1u : 2u);
    }
}

TEST_F(AbTestControllerTest, ATestConfiguredTwiceIsAskedAgainOnlyWhenTheFirstGotNothing) {
    Configure("menu_color", 7);
    Configure("menu_color_again", 7);
    answers[7] = Answer(true, 0, {"blue"});
    Receive(*Launch());
    // By the time the second entry is reached, "blue" is in the working map under id 7, so the
    // entry is passed over.
    EXPECT_EQ(asked, std::vector<int>{7});

    Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
    asked.clear();
    answers[7] = Answer(false, 0, {"blue"});
    Receive(*Launch());
    // A disabled answer adds nothing to the map, so the second entry with id 7 asks again within
    // the same receive.
    EXPECT_EQ(asked, (std::vector<int>{7, 7}));
}

TEST_F(AbTestControllerTest, TheStoredMapIsReadBackOrStartsEmpty) {
    Configure("menu_color", 7);
    answers[7] = Answer(true, 0, {"blue"});
    struct Case {
        const char* stored;
        const char* afterReceive;
        bool warns;
    } cases[] = {
        {"", R"({"7":"blue"})", false},
        {"   ", R"({"7":"blue"})", false},
        {"not json", R"({"7":"blue"})", true},
        {R"(["7","red"])", R"({"7":"blue"})", true},
        {R"({"x":"red"})", R"({"7":"blue"})", true},
        // A stored test that is no longer configured stays, is stored again and counted.
        {R"({"41":"wide","7":"red"})", R"({"41":"wide","7":"red"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
        // Must precede Launch, because the stored map is read in the controller's constructor.
        Engine::PlayerPrefs::SetString(kStoredKey, c.stored);
        log.Clear();
        auto controller = Launch();
        // Checked before the receive, so that only warnings from loading are counted.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) > 0, c.warns);
        Receive(*controller);
        // Texts that cannot be read are overwritten by the fetched map. In the last case 7 keeps
        // "red" although the backend would answer "blue", because a stored test is not asked
        // again.
        EXPECT_EQ(Stored(), c.afterReceive);
    }
}

TEST_F(AbTestControllerTest, MergedPairsAreHeldSilentlyAndStoredByALaterReceive) {
    Configure("menu_color", 7);
    answers[7] = Answer(true, 0, {"blue"});
    auto controller = Launch();
    int notified = 0;
    controller->ActiveAbTest().Subscribe([&](const ActiveAbTests&) { ++notified; });

    controller->AddExternalActiveAbtests(ActiveAbTests({{100, "page_b"}, {101, ""}}));
    EXPECT_EQ(notified, 1) << "only the subscription's own call";
    EXPECT_EQ(controller->GetAbTestVariant(100), "page_b");
    // Merging changes only the map in memory; the key first appears when a receive saves.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kStoredKey));

    Receive(*controller);
    // The receive starts from a copy of the held map, so the merged pairs come first and 7 is
    // appended. The empty variant of 101 stays, because only fetched variants are dropped when
    // empty.
    EXPECT_EQ(Stored(), R"({"100":"page_b","101":"","7":"blue"})");
    EXPECT_EQ(GroupNameProperties(), std::vector<std::string>{"page_b, , blue"}) << "a merged empty variant keeps its place";
}

TEST_F(AbTestControllerTest, PairsMergedWhileReceivingSurviveIntoThePublishedMap) {
    Configure("menu_color", 7);
    auto controller = Launch();
    // Taken before the receive starts: test 7 has no prepared answer, so its request would
    // otherwise fail at once.
    auto& pending = Hold(7);
    Engine::Async::Task<> receive = controller->ReceiveVariants();
    ASSERT_FALSE(receive.IsCompleted());

    controller->AddExternalActiveAbtests(ActiveAbTests({{100, "page_b"}, {7, "page_override"}}));
    // Completing the request resumes the receive within this call, which the next assertion relies
    // on.
    pending.TrySetResult({Answer(true, 0, {"blue"}), {}, {}});

    // The fetched map holds 7 "blue". The merge then appends 100 and replaces the variant of 7 in
    // place, so 7 stays first.
    ASSERT_TRUE(receive.IsCompletedSuccessfully());
    EXPECT_EQ(Stored(), R"({"7":"page_override","100":"page_b"})")
        << "merged pairs apply over the fetched ones as the merge would have";
}

// The world's end cancels a request in flight after the scope freed the controller: the receive
// ends cancelled and resumes into nothing of it.
TEST_F(AbTestControllerTest, ACancelledVariantRequestEndsTheReceiveCancelled) {
    Configure("menu_color", 7);
    Configure("hint_speed", 3);
    // With an answer ready for test 3, a receive that went on past the cancellation would show up
    // as a second asked id.
    answers[3] = Answer(true, 0, {"fast"});
    auto& pending = Hold(7);
    auto controller = Launch();
    Engine::Async::Task<> receive = controller->ReceiveVariants();
    // The receive is still suspended inside the controller's methods here, so whatever runs after
    // the cancellation must not use any member.
    controller.reset();
    pending.TrySetCanceled();
    EXPECT_TRUE(receive.IsCanceled());
    EXPECT_EQ(asked, (std::vector<int>{7}));
    EXPECT_EQ(Stored(), "");
}

TEST_F(AbTestControllerTest, WithThePlacementTestsOnlyTheMapIsPublishedAndStored) {
    Configure("menu_color", 7);
    answers[7] = Answer(true, 0, {"blue"});
    Receive(*Launch(/*usePlaxiAbTest=*/true));
    // The flag silences both the event of each fetched variant and the group-name property, while
    // fetching and saving go on as usual.
    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(events.properties.empty());
    EXPECT_EQ(Stored(), R"({"7":"blue"})");
}

TEST_F(AbTestControllerTest, WithoutConfiguredTestsNothingHappens) {
    Engine::PlayerPrefs::SetString(kStoredKey, R"({"7":"blue"})");
    auto controller = Launch();
    Receive(*controller);
    EXPECT_TRUE(log.Contains("[AbTestService] will not work"));
    // The early return comes before publishing, saving and reporting, so even the stored "blue" is
    // not sent as a group name.
    EXPECT_TRUE(events.properties.empty());
    EXPECT_EQ(controller->GetAbTestVariant(7), "blue") << "the stored map is still loaded";
}

TEST_F(AbTestControllerTest, TheTestingOverrideAppliesInEditorRunsOnly) {
    Configure("menu_color", 7).SetTestingOverride("hand_picked");
    answers[7] = Answer(true, 0, {"blue"});

    Receive(*Launch(false, /*editorRun=*/true));
    EXPECT_TRUE(asked.empty());
    // The override returns before the request and its event, yet its variant is stored like a
    // fetched one.
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(Stored(), R"({"7":"hand_picked"})");
    EXPECT_TRUE(log.Contains("[ABTestService] Abtest - menu_color editor testing enabled"));

    // Without a new store the second run would find "hand_picked" under id 7 and keep it, whether
    // or not the override applied.
    Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
    Receive(*Launch());
    EXPECT_EQ(Stored(), R"({"7":"blue"})");
}

TEST_F(AbTestControllerTest, AStorageFailureFailsTheReceiveAfterPublishing) {
    Engine::Testing::TempFolder folder;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "file", "not a folder"));
    // The parent of this path is an ordinary file, so the preferences file cannot be created there
    // and saving fails.
    Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(folder / "file" / "PlayerPrefs.json"));
    Configure("menu_color", 7);
    answers[7] = Answer(true, 0, {"blue"});
    auto controller = Launch();
    std::vector<ActiveAbTests> published;
    controller->ActiveAbTest().Subscribe([&](const ActiveAbTests& tests) { published.push_back(tests); });

    // Started directly, because the Receive helper asserts success and this receive is expected to
    // fail.
    Engine::Async::Task<> receive = controller->ReceiveVariants();

    ASSERT_TRUE(receive.IsCompleted());
    EXPECT_FALSE(receive.IsCompletedSuccessfully());
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1], ActiveAbTests({{7, "blue"}}));
    EXPECT_EQ(events.events.size(), 1u) << "the report already sent stays sent";
    // The property is set only after saving, so the failure keeps the receive from reaching it;
    // the event went out earlier, during the fetch.
    EXPECT_TRUE(events.properties.empty());
}

}  // namespace
}  // namespace Analytics
