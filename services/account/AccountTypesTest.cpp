#include "services/account/AccountTypes.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "services/account/KeychainConfigs.h"

namespace Monetization::Account {
namespace {

// Content holds the keychain settings inside the settings of the services.
class ScopeSettings final : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ScopeSettings>& t) { t.Field("keychains", &ScopeSettings::keychains); }
    TokenHolders::KeychainConfigs keychains;
};

TEST(AccountTypes, KeychainSettingsReadFromContent) {
    RegisterAccountTypes(Engine::TypeRegistry::Instance());
    Engine::TypeRegistry::Instance().Register<ScopeSettings>("Monetization.Account.Tests.ScopeSettings");
    Engine::Testing::TempFolder content;
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "settings/Services.asset.json", R"({
        "$type": "Monetization.Account.Tests.ScopeSettings",
        "keychains": {"IsOnlyLocalSaveWithoutKeychain": true, "LocalKeychainConfig": "settings/Local.asset.json",
                      "KeychainConfigSync": "settings/Sync.asset.json"}
    })"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "settings/Local.asset.json", R"({
        "$type": "iOSKeychain.KeychainConfig", "Service": "com.curova.local", "AppGroup": "", "IsSync": false
    })"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "settings/Sync.asset.json", R"({
        "$type": "iOSKeychain.KeychainConfig", "Service": "com.curova.sync", "AppGroup": "group.curova", "IsSync": true,
        "mirrorToDownloads": true
    })"));
    Engine::Assets::SetContentRoot(content.path());
    {
        Engine::Testing::TestWorld world;
        const auto* settings = Engine::Assets::Current().Load<ScopeSettings>("settings/Services.asset.json");
        ASSERT_NE(settings, nullptr);
        const TokenHolders::KeychainConfigs& keychains = settings->keychains;
        EXPECT_TRUE(keychains.IsOnlyLocalSaveWithoutKeychain);
        ASSERT_TRUE(keychains.LocalKeychainConfig && keychains.KeychainConfigSync);
        EXPECT_EQ(keychains.LocalKeychainConfig->Service, "com.curova.local");
        EXPECT_FALSE(keychains.LocalKeychainConfig->IsSync);
        EXPECT_FALSE(keychains.LocalKeychainConfig->mirrorToDownloads) << "off unless content turns it on";
        EXPECT_EQ(keychains.KeychainConfigSync->AppGroup, "group.curova");
        EXPECT_TRUE(keychains.KeychainConfigSync->IsSync);
        EXPECT_TRUE(keychains.KeychainConfigSync->mirrorToDownloads);
    }
    Engine::Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Monetization::Account
