/*
 * Checks EventDataService against a real preferences file in a temporary folder. The fixture
 * writes a config asset and loads it, and Run plays one whole launch, so a sequence of calls
 * imitates an install that is started and updated over time. Reopening the preferences store from
 * the file between steps makes sure that the expectations concern what was written, not what was
 * left in memory. The tests cover launch counting with the version list, the built-in record
 * properties, and the storing and recovery of the assigned values.
 */
#include "services/analytics/EventDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Analytics {
namespace {

using Engine::PlayerPrefs;
using Engine::Text::JsonNode;

constexpr std::int64_t kFirstLaunch = 1700000000;  // 2023-11-14T22:13:20Z

class EventDataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before the config is loaded, because the asset names its
        // type in "$type".
        RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
        // The asset leaves out the sandbox setting, so the "True" expected in the property test
        // comes from the config's default.
        Engine::FileSystem::WriteAtomically(_content / AnalyticsConfig::kPath, R"({"$type": "Analytics.AnalyticsConfig",
            "address": "https://127.0.0.1:1/track", "token": "app-token", "commonMoreAppsToken": "common-token"})");
        Engine::Assets::SetContentRoot(_content.path());
        _world = std::make_unique<Engine::Testing::TestWorld>();
        _config = Engine::Assets::Current().Load<AnalyticsConfig>(AnalyticsConfig::kPath);
        ASSERT_NE(_config, nullptr);
        // Run replaces the application info, which is global, so TearDown needs this copy to put
        // back the original version for other tests.
        _previousInfo = Engine::Application::info();
    }
    void TearDown() override {
        Engine::Application::SetInfo(_previousInfo);
        _world.reset();
        Engine::Assets::SetContentRoot({});
    }

    // One launch of the game with `version`: preferences read from the file, the state built
    // and counted, then the world's end.
    void Run(const std::string& version, const std::string& notMonetizedVersion, std::int64_t now) {
        // Starts from the saved info and changes the version alone, so the identifier and the
        // other fields stay as they were.
        Engine::ApplicationInfo info = _previousInfo;
        info.version = version;
        Engine::Application::SetInfo(info);
        // Opening the file again means that only what the previous launch wrote can reach this
        // one.
        PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
        // The state lives until the end of Run, so its destructor disposes it before the next
        // launch opens the store.
        EventDataService state(*_config, notMonetizedVersion, [now] { return now; });
        state.Init();
    }
    // PrefsStorage keys carry the store name as a prefix: "user_pref" is read from
    // "analytics.user_pref".
    std::string Stored(const std::string& key) { return PlayerPrefs::GetString("analytics." + key); }

    Engine::Testing::TempFolder _content;
    Engine::Testing::TempFolder _data;
    std::unique_ptr<Engine::Testing::TestWorld> _world;
    const AnalyticsConfig* _config = nullptr;
    Engine::ApplicationInfo _previousInfo;
};

// Each case is a series of launches followed by the exact stored JSON and the two version
// properties derived from it. The cases differ in when the earlier release's version is given and
// in which versions run, which covers both the one-time insertion and the check for versions
// already listed.
TEST_F(EventDataServiceTest, LaunchesCountAndVersionsListEveryReleaseThatRan) {
    struct Launch {
        std::string version, notMonetizedVersion;
    };
    struct Case {
        const char* name;
        std::vector<Launch> launches;
        std::string storedData;  // "user_pref" after the last launch
        std::string minVersion, allVersions;
    } cases[] = {
        {"first run", {{"2.0.0", ""}},
         R"({"_session":1,"_launchFirstTime":1700000000,"_isSendAttributions":false,"_appAllVersion":["2.0.0"]})", "2.0.0", "2.0.0"},
        {"earlier release's count present", {{"2.0.0", "1.0.0"}},
         R"({"_session":1,"_launchFirstTime":1700000000,"_isSendAttributions":false,"_appAllVersion":["1.0.0","2.0.0"]})",
         "1.0.0", "1.0.0, 2.0.0"},
        {"second run inserts nothing", {{"2.0.0", ""}, {"2.0.0", "1.0.0"}},
         R"({"_session":2,"_launchFirstTime":1700000000,"_isSendAttributions":false,"_appAllVersion":["2.0.0"]})", "2.0.0", "2.0.0"},
        {"a new version", {{"2.0.0", "1.0.0"}, {"2.1.0", "1.0.0"}},
         R"({"_session":2,"_launchFirstTime":1700000000,"_isSendAttributions":false,"_appAllVersion":["1.0.0","2.0.0","2.1.0"]})",
         "1.0.0", "1.0.0, 2.0.0, 2.1.0"},
        {"a version run again", {{"2.0.0", ""}, {"2.1.0", ""}, {"2.0.0", ""}},
         R"({"_session":3,"_launchFirstTime":1700000000,"_isSendAttributions":false,"_appAllVersion":["2.0.0","2.1.0"]})",
         "2.0.0", "2.0.0, 2.1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must begin as a new install; a file left by the previous case would bring
        // along its session count and the insertion flag.
        std::filesystem::remove(_data / "PlayerPrefs.json");
        std::int64_t now = kFirstLaunch;
        // The clock moves one second per launch. With three launches at 1700000000, 1700000001 and
        // 1700000002, the stored first launch time must still be 1700000000, which shows that
        // later launches do not overwrite it.
        for (const Launch& launch : c.launches) Run(launch.version, launch.notMonetizedVersion, now++);

        PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
        EXPECT_EQ(Stored("user_pref"), c.storedData);
        // The flag is expected in every case, including those where no earlier version was given.
        EXPECT_EQ(Stored("not_monetized_version_inserted"), "true");
        // Init is not called, so this instance reads the stored list without counting another
        // launch.
        EventDataService state(*_config, "", [] { return 0; });
        const JsonNode properties = state.GetUserProperty(false);
        EXPECT_EQ(properties["min_app_version"], c.minVersion);
        EXPECT_EQ(properties["all_app_versions"], c.allVersions);
    }
}

// Uses a fresh preferences file, so after Init the session is 1 and the first launch time is the
// fixed clock value.
TEST_F(EventDataServiceTest, ARecordsBuiltInPropertiesInOrder) {
    PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
    EventDataService state(*_config, "", [] { return kFirstLaunch; });
    state.Init();

    const JsonNode app = state.GetUserProperty(false);
    std::vector<std::string> keys;
    for (const auto& [key, value] : app.items()) keys.push_back(key);
    // ElementsAre compares the order as well as the names, so a property that is moved, added or
    // removed in GetUserProperty fails here.
    EXPECT_THAT(keys, ::testing::ElementsAre("token", "app_language", "mp_country_code", "device_model", "device_type",
                                             "os_version", "first_launch_date", "current_app_version", "min_app_version",
                                             "all_app_versions", "distinct_id", "session", "application", "sandbox", "$os"));
    EXPECT_EQ(app["token"], "app-token");
    EXPECT_EQ(app["first_launch_date"], "2023-11-14T22:13:20Z");
    EXPECT_TRUE(app["distinct_id"].is_null()) << "before the account service gives the device id";
    EXPECT_EQ(app["session"], 1);
    // The comparison with 1 above would also accept 1.0; this line pins the JSON type to an
    // integer.
    EXPECT_TRUE(app["session"].is_number_integer());
    EXPECT_EQ(app["sandbox"], "True") << "text, not a JSON boolean";
    EXPECT_EQ(app["$os"], "Editor") << "neither Android nor iOS";
    EXPECT_EQ(app["device_type"], "Desktop");
    EXPECT_EQ(app["application"], Engine::Application::identifier());

    // The id is set after the first record was built, so the same instance shows both the null and
    // the filled form. The second call also switches to the other panel's token.
    state.SetDeviceId("2d7c1c52-8f9e-4a7b-9c1d-0e6f5a4b3c2d");
    const JsonNode common = state.GetUserProperty(true);
    EXPECT_EQ(common["token"], "common-token");
    EXPECT_EQ(common["distinct_id"], "2d7c1c52-8f9e-4a7b-9c1d-0e6f5a4b3c2d");
}

TEST_F(EventDataServiceTest, AssignedMapsAreStoredAndUnreadableOnesStartAnewWithAWarning) {
    PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
    {
        EventDataService state(*_config, "", [] { return kFirstLaunch; });
        state.SetUserProperty(JsonNode::parse(R"({"account_id": 42, "b": "x"})"));
        // "k2" stands before "k1" and "z" before "a" on purpose: a container that sorts its keys
        // would change the text and fail the comparison below.
        state.SetTempEventData(JsonNode::parse(R"({"k2": {"event": "e", "properties": {"z": 1, "a": 2}}, "k1": {}})"));
        state.SetSavedEventsBeforeInit({{"session_start", JsonNode::parse(R"({"n": 1})")}});
        state.SetAllowedEvents({"session_start", "ab_test"});
    }
    PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_data / "PlayerPrefs.json"));
    {
        EventDataService state(*_config, "", [] { return kFirstLaunch; });
        EXPECT_EQ(state.UserProperty().dump(), R"({"account_id":42,"b":"x"})");
        EXPECT_EQ(state.TempEventData().dump(), R"({"k2":{"event":"e","properties":{"z":1,"a":2}},"k1":{}})")
            << "key order kept";
        ASSERT_EQ(state.SavedEventsBeforeInit().size(), 1u);
        EXPECT_EQ(state.SavedEventsBeforeInit()[0].Item1, "session_start");
        EXPECT_EQ(Stored("event_queue_key"), R"([{"Item1":"session_start","Item2":{"n":1}}])");
        EXPECT_THAT(state.AllowedEvents(), ::testing::ElementsAre("session_start", "ab_test"));
    }

    // Three kinds of damage: text that is not complete JSON, valid JSON that is an array instead
    // of an object, and an object whose session is text instead of a number. The second parses
    // without error and is caught by the shape check alone.
    PlayerPrefs::SetString("analytics.user_prop", "{\"secret-ish\": ");
    PlayerPrefs::SetString("analytics.test_events", "[1, 2]");
    PlayerPrefs::SetString("analytics.user_pref", "{\"_session\": \"many\"}");
    // The capture has to exist before the service is built, because the warnings are logged in the
    // constructor.
    Engine::Testing::LogCapture log;
    EventDataService state(*_config, "", [] { return kFirstLaunch; });
    EXPECT_EQ(state.UserProperty(), JsonNode::object());
    EXPECT_EQ(state.TempEventData(), JsonNode::object());
    EXPECT_EQ(state.Data().Session(), 0);
    // One warning for each damaged key, and none for the keys that are readable or absent.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "cannot be read"), 3);
    EXPECT_TRUE(log.Contains("\"user_prop\"") && log.Contains("\"test_events\"") && log.Contains("\"user_pref\""));
    EXPECT_FALSE(log.Contains("secret-ish") || log.Contains("many")) << "never the stored text";
    EXPECT_EQ(state.SavedEventsBeforeInit().size(), 1u) << "readable keys still load";
}

}  // namespace
}  // namespace Analytics
