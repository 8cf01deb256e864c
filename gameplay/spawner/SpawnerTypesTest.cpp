/*
 * Checks that the names given at registration work in real content. One object is loaded with all
 * the components of the list above the test, a few frames are run, and the component count and the
 * log tell whether anything was dropped or complained. The two data assets are then loaded by
 * their own names. A component added to the module needs an entry in the list to be covered.
 */
#include "gameplay/spawner/SpawnerTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/spawner/AddressableSpawnerData.h"
#include "gameplay/spawner/Detail/SpawnerTestContent.h"
#include "gameplay/spawner/SceneObjectsSpawnerData.h"

namespace CoreFramework::SpawnerModule {
namespace {

using Detail::kSpawner;

// Every component of the module, by the name content uses, with the fields it needs to build.
const char* const kComponents[] = {
    R"(SceneObjectsSpawner", "_spawnerData": "templates.asset.json")",
    R"(AddressableSpawner", "_spawnerData": "keys.asset.json")",
    R"(SpawnerWithPool", "_poolBehaviour": "#everything")",
    R"(AssetReferencePool")",
    R"(AvailableSceneObjectsPool")",
    R"(RandomizerAddressableReferencesPool", "_spawnerData": "keys.asset.json")",
    R"(RandomizerSceneObjectsPool", "_spawnerData": "templates.asset.json")",
    R"(SpawnableObject")",
    R"(PlacedObjects.OccupiedPlacesChecker")",
    R"(PlacedObjects.PlacedObjectsToFreePosition", "_positionCount": 3)",
};

using SpawnerTypesTest = Detail::SpawnerTestContent;

TEST_F(SpawnerTypesTest, EveryComponentAndDataAssetLoadsFromContentByItsName) {
    _content.Write("build.json", R"({"firstScene": "Test", "addressables": {"A": "prefabs/A.prefab.json"}})");
    _content.Write("keys.asset.json", R"({"$type": ")" + kSpawner + R"(Datas.AddressableSpawnerData", "_objects": ["A"]})");
    std::string components;
    // Each entry continues the name prefix and brings its own closing quote, so `SpawnableObject"`
    // becomes a complete {"type": "..."} record. A comma goes before every record but the first.
    for (const char* record : kComponents)
        components += std::string(components.empty() ? "" : ",") + R"({"type": ")" + kSpawner + record + "}";
    Engine::Testing::LogCapture log;
    const auto roots = Load(R"({"objects": [{"id": "everything", "name": "Everything", "components": [)" + components + "]}]}");
    // Runs frames before the log is examined, so failures that appear only once the components are
    // live are counted too.
    _world.StepFrames(2);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->components().size(), std::size(kComponents) + 1);  // and the transform
    // The one expected failure: the list gives AssetReferencePool no provider. The total of one
    // below then proves that the other components loaded without complaint.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AssetReferencePool] 'Everything' has no provider"), 1) << log.Dump();
    EXPECT_EQ(log.failureCount(), 1) << log.Dump();
    EXPECT_EQ(Engine::Assets::Current().Load<Datas::SceneObjectsSpawnerData>("templates.asset.json")->Objects().size(), 2u);
    EXPECT_EQ(Engine::Assets::Current().Load<Datas::AddressableSpawnerData>("keys.asset.json")->Objects().size(), 1u);
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule
