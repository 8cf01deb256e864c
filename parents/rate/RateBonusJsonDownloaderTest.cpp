/*
 * Runs DownloadAsync against a loopback server with scripted answers and compares the raw text
 * left in the preferences. The fixture puts an in-memory store in place and loads one downloader;
 * each test then sets the answer or address it needs, starts the download and steps until the task
 * is done. The downloader has no configuration, so its Start stores nothing and the key is absent
 * when a test begins.
 */
#include "parents/rate/RateBonusJsonDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/net/WebRequestException.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LoopbackTest.h"
#include "parents/rate/RateTypes.h"

namespace Curova::Rate {
namespace {

using Engine::Testing::ScriptedAnswer;

// The storage's group and key joined by a dot, as they appear in the raw preferences.
constexpr const char* kFlagKey = "RateBonusData.MoreApps_RateBonus_DownloadedJsonData";

class RateBonusDownload : public Engine::Testing::LoopbackTest {
protected:
    // The store is replaced before the object is loaded and stepped, so Start already works on the
    // empty in-memory one. The types have to be registered before LoadObjects can resolve the
    // component's name.
    RateBonusDownload() {
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::InMemory());
        RegisterRateTypes(Engine::TypeRegistry::Instance());
        _object = _world.LoadObjects(R"({"objects": [{"name": "Bonus", "components": [{"type": "Curova.Rate.RateBonusJsonDownloader"}]}]})")[0];
        _world.Step();
    }

    RateBonusJsonDownloader& Downloader() { return *_object->GetComponent<RateBonusJsonDownloader>(); }

    // The stored flag's text, or nullopt when the key is absent.
    static std::optional<std::string> StoredFlag() {
        if (!Engine::PlayerPrefs::HasKey(kFlagKey)) return std::nullopt;
        return Engine::PlayerPrefs::GetString(kFlagKey);
    }
    // With nullopt the key is deleted, so a table case can start from an absent flag whatever the
    // case before it left behind.
    static void Store(const std::optional<std::string>& flag) {
        if (flag) {
            Engine::PlayerPrefs::SetString(kFlagKey, *flag);
        } else {
            Engine::PlayerPrefs::DeleteKey(kFlagKey);
        }
    }

    Engine::GameObject* _object = nullptr;
};

// Each row gives the stored text, the answer's status and body, the text expected afterwards and
// whether the task must throw. The 503 row carries a valid record with false, which shows that the
// status decides before the body is used.
TEST_F(RateBonusDownload, AFetchedRecordSwitchesTheFlagOffForGoodButNeverOn) {
    const std::optional<std::string> absent;
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int status;
        const char* body;
        std::optional<std::string> after;
        bool fails;
    } cases[] = {
        {"unknown, on", absent, 200, R"({"isActive": true})", "true", false},
        {"unknown, off", absent, 200, R"({"isActive": false})", "false", false},
        {"on, then off", "true", 200, R"({"isActive": false})", "false", false},
        {"on, on again", "true", 200, R"({"isActive": true})", "true", false},
        {"off is never turned on", "false", 200, R"({"isActive": true})", "false", false},
        {"off, off again", "false", 200, R"({"isActive": false})", "false", false},
        {"a record without the member is off", "true", 200, "{}", "false", false},
        {"an unreadable stored value is replaced", "maybe", 200, R"({"isActive": true})", "true", false},
        {"a body that is not JSON is no record", "true", 200, "<html>", "true", false},
        {"an array is no record", absent, 200, "[true]", absent, false},
        {"an empty body is no record", absent, 200, "", absent, false},
        {"a server error changes nothing", "true", 503, R"({"isActive": false})", "true", true},
        {"a missing record changes nothing", absent, 404, "", absent, true},
    };
    // The cases share one downloader and one store, so both the flag and the answer are set anew
    // for each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.stored);
        _server->Answer("/bonus", ScriptedAnswer{c.status, {}, c.body, "application/json"});
        Engine::Async::Task<> download = Downloader().DownloadAsync(_server->Url("/bonus"));
        RunUntilDone(download);
        if (c.fails) {
            EXPECT_THROW(download.GetResult(), Engine::Net::WebRequestException);
        } else {
            EXPECT_NO_THROW(download.GetResult());
        }
        // Checked for failing downloads too, since an exception must leave the flag as it was.
        EXPECT_EQ(StoredFlag(), c.after);
    }
}

TEST_F(RateBonusDownload, AnEmptyAddressSendsNothing) {
    Engine::Async::Task<> download = Downloader().DownloadAsync("");
    // Done without a single step of the world, because the empty address returns before the first
    // await.
    EXPECT_TRUE(download.IsCompleted());
    EXPECT_NO_THROW(download.GetResult());
    EXPECT_TRUE(_server->journal().empty());
    EXPECT_EQ(StoredFlag(), std::nullopt);
}

TEST_F(RateBonusDownload, AnUnreachableServerFailsTheDownload) {
    Store("true");
    // A port with no listener makes the connection itself fail, which must surface as the same
    // exception type as an HTTP error.
    Engine::Async::Task<> download =
        Downloader().DownloadAsync("http://127.0.0.1:" + std::to_string(Engine::Testing::UnusedLoopbackPort()) + "/bonus");
    RunUntilDone(download);
    EXPECT_THROW(download.GetResult(), Engine::Net::WebRequestException);
    EXPECT_EQ(StoredFlag(), "true");
}

// The flag is absent and the answer says false, so a download that ran to its end would store
// "false"; the absent key at the end proves that it did not.
TEST_F(RateBonusDownload, ADownloaderDestroyedBeforeTheAnswerStoresNothing) {
    ScriptedAnswer slow{200, {}, R"({"isActive": false})", "application/json"};
    // The delay keeps the answer back long enough for the object to be destroyed first.
    slow.delay = std::chrono::milliseconds(100);
    _server->Answer("/bonus", slow);
    Engine::Async::Task<> download = Downloader().DownloadAsync(_server->Url("/bonus"));
    _world.world().Destroy(_object);
    _world.Step();
    RunUntilDone(download);
    EXPECT_TRUE(download.IsCanceled());
    // The server must have received the request, and ten more frames give a late answer the chance
    // to be stored by mistake.
    RunUntilRequests(1);
    _world.StepFrames(10);
    EXPECT_EQ(StoredFlag(), std::nullopt);
}

}  // namespace
}  // namespace Curova::Rate
