#include "services/account/Keychain.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/FileSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/KeychainConfig.h"
#include "services/account/KeychainException.h"

namespace iOSKeychain {
namespace {

constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";
const std::string kKey(TokenKeySecond);

// A device whose Downloads folder is a temporary one; each run is a world of its own.
class KeychainTest : public ::testing::Test {
protected:
    KeychainTest() {
        Engine::Application::SetDataFolders(_folder / "data", _folder / "cache");
        std::filesystem::create_directories(Downloads());
    }
    ~KeychainTest() override {
        Engine::FileSystem::SetWriteFaultForTesting(nullptr);
        Engine::Application::SetDataFolders({}, {});
    }

    std::filesystem::path Downloads() const { return _folder / "Downloads"; }
    std::filesystem::path Root() const { return Downloads() / "QLWT"; }
    std::optional<std::string> Stored(const std::string& key) const {
        auto store = Engine::PlayerPrefsStore::AtFile(_folder / "data" / Engine::PlayerPrefs::kFileName);
        return store->HasKey(key) ? std::optional(store->GetString(key)) : std::nullopt;
    }
    // Installs the device of this run: both storage permissions granted unless a test says else.
    Engine::Testing::FakeDeviceBridge& Device(bool granted = true) {
        auto& device = Engine::Testing::FakeDeviceBridge::Install();
        device.downloads = Downloads();
        if (granted) device.granted = {kWrite, kRead};
        return device;
    }

    Engine::Testing::TempFolder _folder;
};

TEST_F(KeychainTest, EntriesAreThePreferencesUnderTheKeyAsGiven) {
    {
        Engine::Testing::TestWorld run;
        auto& device = Device(false);
        Keychain sync("tokens", "group", true, true);
        Keychain local("device", "", false);
        EXPECT_EQ(sync.GetValue("current_device"), "");
        sync.SetValue("current_device", R"({"deviceId":"x"})");
        EXPECT_EQ(local.GetValue("current_device"), R"({"deviceId":"x"})") << "stores share their entries";
        EXPECT_EQ(Stored("current_device"), R"({"deviceId":"x"})") << "saved at once";
        local.SetValue("gone", "soon");
        local.DeleteValue("gone");
        EXPECT_EQ(Stored("gone"), std::nullopt);
        EXPECT_TRUE(device.requested.empty()) << "another key asks for no permission";
    }
    EXPECT_TRUE(std::filesystem::is_empty(Downloads())) << "another key makes no tree";
}

TEST_F(KeychainTest, AFailedSaveReachesTheCaller) {
    Engine::Testing::TestWorld run;
    Keychain keychain("tokens", "", true);
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    Engine::Testing::LogCapture log;
    EXPECT_THROW(keychain.SetValue("token_second", R"({"1":"secret.token.text"})"), KeychainException);
    EXPECT_FALSE(log.Contains("secret")) << log.Dump();
    Engine::FileSystem::SetWriteFaultForTesting(nullptr);
}

TEST_F(KeychainTest, TheMirrorKeepsTheFirstTreeForever) {
    {
        Engine::Testing::TestWorld run;
        Device();
        Keychain keychain("tokens", "", true, true);
        keychain.SetValue(kKey, R"({"42":"head.body.sig"})");
        keychain.SetValue(kKey, R"({"7":"other.token.sig"})");
        EXPECT_EQ(keychain.GetValue(kKey), R"({"7":"other.token.sig"})") << "the run keeps what it set";
        EXPECT_EQ(Stored(kKey), R"({"7":"other.token.sig"})");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "42" / "head" / "body" / "sig"));
    EXPECT_FALSE(std::filesystem::exists(Root() / "7"));

    Engine::Testing::TestWorld next;
    Device();
    EXPECT_EQ(Keychain("tokens", "", true, true).GetValue(kKey), R"({"42":"head.body.sig"})");
}

TEST_F(KeychainTest, ATokenOfFourPartsWritesFourLevelsAndReadsBackThree) {
    {
        Engine::Testing::TestWorld run;
        Device();
        Keychain("tokens", "", true, true).SetValue(kKey, R"({"-5":"a.b.c.d"})");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "-5" / "a" / "b" / "c" / "d"));
    Engine::Testing::TestWorld next;
    Device();
    EXPECT_EQ(Keychain("tokens", "", true, true).GetValue(kKey), R"({"-5":"a.b.c"})");
}

TEST_F(KeychainTest, TheMirrorAsksForPermissionsAndGoesOnWithWhatIsGranted) {
    Engine::Testing::TestWorld run;
    auto& device = Device(false);
    device.prompts[kWrite] = {{.grant = true}};
    Keychain keychain("tokens", "", true, true);
    keychain.SetValue(kKey, R"({"1":"x.y.z"})");
    EXPECT_EQ(device.requested, (std::vector<std::string>{kWrite, kRead}));
    EXPECT_TRUE(std::filesystem::is_directory(Root() / "1" / "x" / "y" / "z"));

    Engine::Testing::TestWorld next;
    auto& refused = Device(false);
    EXPECT_EQ(Keychain("tokens", "", true, true).GetValue(kKey), "") << "no read permission: silently nothing";
    EXPECT_EQ(refused.requested, (std::vector<std::string>{kWrite, kRead}));
}

TEST_F(KeychainTest, AMirrorWriteThatFailsLeavesThePreferenceUnwritten) {
    struct Case {
        const char* name;
        std::string pair;
        bool writeGranted;
        bool withDownloads;
    } cases[] = {
        {"no write permission", R"({"1":"x.y.z"})", false, true},
        {"no Downloads folder", R"({"1":"x.y.z"})", true, false},
        {"a map without a token", "{}", true, true},
        {"not a map", R"(["x.y.z"])", true, true},
        {"not JSON", R"({"1":"x.y.z)", true, true},
        {"an empty part", R"({"1":"x..z"})", true, true},
        {"a part with a slash", R"({"1":"x/../../y.z"})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::TestWorld run;
        auto& device = Device(false);
        if (c.writeGranted) device.granted = {kWrite, kRead};
        if (!c.withDownloads) device.downloads.reset();
        Engine::Testing::LogCapture log;
        EXPECT_THROW(Keychain("tokens", "", true, true).SetValue(kKey, c.pair), KeychainException);
        EXPECT_EQ(Stored(kKey), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(Root()));
        EXPECT_FALSE(log.Contains("x.y")) << log.Dump();
    }
}

TEST_F(KeychainTest, ATreeThatCannotBeReadReadsAsNothing) {
    struct Case {
        const char* name;
        const char* tree;
    } cases[] = {
        {"an id that is not a number", "account/a/b/c"},
        {"an id beyond 64 bits", "99999999999999999999/a/b/c"},
        {"a missing level", "5/a/b"},
        {"no id at all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root() / c.tree);
        Engine::Testing::TestWorld run;
        Device();
        EXPECT_EQ(Keychain("tokens", "", true, true).GetValue(kKey), "");
    }
}

TEST_F(KeychainTest, WithTheMirrorOffTheKeyIsAPlainEntry) {
    {
        Engine::Testing::TestWorld run;
        Device();
        KeychainConfig config;  // the setting is off unless content turns it on
        Keychain(config).SetValue(kKey, R"({"42":"head.body.sig"})");
    }
    EXPECT_TRUE(std::filesystem::is_empty(Downloads())) << "no folder is created";

    std::filesystem::create_directories(Root() / "13" / "planted" / "by" / "someone");
    Engine::Testing::TestWorld next;
    auto& device = Device();
    EXPECT_EQ(Keychain("tokens", "", true).GetValue(kKey), R"({"42":"head.body.sig"})") << "a planted tree is never read";
    EXPECT_TRUE(device.requested.empty());
}

}  // namespace
}  // namespace iOSKeychain
