/*
 * Loads the analytics settings as assets and checks the values that come out: once from the game's
 * own content, then from small files written to a temporary folder. Each test registers the types,
 * points the asset system at a content root, loads inside a world and clears the root at the end.
 * The order matters, because the root has to be set before the load that reads from it.
 */
#include "services/analytics/AnalyticsConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/core/FileSystem.h"
#include "services/analytics/AbTestVariantHandlers.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Analytics {
namespace {

TEST(AnalyticsConfig, TheGamesSettingsNameAnAddressThatNeverResolves) {
    RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
    const char* content = std::getenv("CUROVA_CONTENT");
    // The test needs the environment variable and fails, rather than skips, when it is not set.
    ASSERT_NE(content, nullptr);
    Engine::Assets::SetContentRoot(content);
    {
        // The inner block ends the world, and with it the use of the loaded pointer, before the
        // content root is cleared.
        Engine::Testing::TestWorld world;
        const AnalyticsConfig* config = Engine::Assets::Current().Load<AnalyticsConfig>(AnalyticsConfig::kPath);
        ASSERT_NE(config, nullptr);
        // The top-level domain "invalid" is reserved and never resolves, so a run with these
        // settings as they stand reaches no real host.
        EXPECT_TRUE(config->Address().ends_with(".invalid/track")) << config->Address();
        EXPECT_FALSE(config->Token().empty());
        // Equal tokens would send the records of both panels to one project.
        EXPECT_NE(config->Token(), config->CommonMoreAppsToken());
        EXPECT_EQ(config->MaxSyncEvents(), 100);
        EXPECT_EQ(config->Delay(), 10);
    }
    Engine::Assets::SetContentRoot({});
}

TEST(AnalyticsConfig, AnAssetWithoutValuesHasTheDefaults) {
    RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
    Engine::Testing::TempFolder content;
    // Only the type name is given, so the values checked below are the field initializers of the
    // class.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "a.asset.json", R"({"$type": "Analytics.AnalyticsConfig"})"));
    Engine::Assets::SetContentRoot(content.path());
    {
        Engine::Testing::TestWorld world;
        const AnalyticsConfig* config = Engine::Assets::Current().Load<AnalyticsConfig>("a.asset.json");
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Address(), "");
        EXPECT_EQ(config->MaxSyncEvents(), 100);
        EXPECT_EQ(config->Delay(), 10);
        EXPECT_TRUE(config->IsSandbox());
        EXPECT_FALSE(config->DuplicateEventsToCommonMoreApps());
        EXPECT_FALSE(config->UsePlaxiAbTest());
    }
    Engine::Assets::SetContentRoot({});
}

TEST(AnalyticsConfig, TheAbTestsAreAssetsWithTheirParticipationRuleNamedByType) {
    RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
    Engine::Testing::TempFolder content;
    // The tests are named by paths relative to the content root, with Color before Open; the ids 7
    // and 3 run the other way, so a list sorted by id would fail the checks below.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "a.asset.json", R"({"$type": "Analytics.AnalyticsConfig",
        "abTestConfigs": ["tests/Color.asset.json", "tests/Open.asset.json"]})"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "tests/Color.asset.json", R"({"$type": "Analytics.ABTestConfig",
        "_name": "menu_color", "_id": 7, "_allVariants": ["blue", "green"],
        "_variantHandler": {"$type": "Analytics.OldUsersNotUsaVariantHandler"}})"));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(content / "tests/Open.asset.json", R"({"$type": "Analytics.ABTestConfig",
        "_name": "hint_speed", "_id": 3, "_variantHandler": null})"));
    Engine::Assets::SetContentRoot(content.path());
    {
        Engine::Testing::TestWorld world;
        const AnalyticsConfig* config = Engine::Assets::Current().Load<AnalyticsConfig>("a.asset.json");
        ASSERT_NE(config, nullptr);
        const auto tests = config->AbTestConfigs();
        ASSERT_EQ(tests.size(), 2u);
        EXPECT_EQ(tests[0]->Name(), "menu_color");
        EXPECT_EQ(tests[0]->ID(), 7);
        // The cast shows that the "$type" string chose the concrete class and not just some
        // handler.
        EXPECT_NE(dynamic_cast<OldUsersNotUsaVariantHandler*>(tests[0]->VariantHandler()), nullptr);
        EXPECT_EQ(tests[1]->ID(), 3);
        EXPECT_EQ(tests[1]->VariantHandler(), nullptr) << "open to every user";
    }
    Engine::Assets::SetContentRoot({});
}

}  // namespace
}  // namespace Analytics
