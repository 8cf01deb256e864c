/*
 * Tests the pool components as scenes use them: each test loads an object "Pool" whose fields are
 * given as JSON text, then calls Get, Return and Dispose on the component. The components add
 * wiring to the poolers, such as data, a provider of keys, a randomizer and a return event, and
 * the tests check that this wiring works. Events end up as notes on a recorder. Pools of
 * addressables complete a new instance in a later frame, so their tests wait through Await, while
 * scene object pools answer at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/utils_module/IProvider.h"
#include "gameplay/spawner/AssetReferencePool.h"
#include "gameplay/spawner/AvailableSceneObjectsPool.h"
#include "gameplay/spawner/Detail/SpawnerTestContent.h"
#include "gameplay/spawner/RandomizerAddressableReferencesPool.h"
#include "gameplay/spawner/RandomizerSceneObjectsPool.h"
#include "gameplay/spawner/SceneObjectsSpawnerData.h"
#include "gameplay/spawner/SpawnableObject.h"

namespace CoreFramework::SpawnerModule {
namespace {

using Detail::kSpawner;
using Engine::GameObject;
using Strings = std::vector<std::string>;

// Gives the addressable keys of "_keys".
class KeysProvider : public Engine::Behaviour,
                     public Quen::CoreFramework::UtilsModule::Providers::IProvider<std::vector<Engine::AssetReference>> {
public:
    static void Reflect(Engine::TypeBuilder<KeysProvider>& t) { t.Field("_keys", &KeysProvider::_keys); }
    std::vector<Engine::AssetReference> Get() override { return _keys; }

private:
    std::vector<Engine::AssetReference> _keys;
};

// A pool object "Pool" with a scripted randomizer yielding 1, 0, 0, ... and the pool component of
// a test; its return event notes on the recorder "returned".
class PoolComponentsTest : public Detail::SpawnerTestContent {
protected:
    PoolComponentsTest() {
        // The constructor prepares what every LoadPool call refers to: the provider type, the
        // catalogue that maps the keys A and B to prefabs, and a data asset listing the keys with
        // A at index 0 and B at index 1.
        Engine::TypeRegistry::Instance().Register<KeysProvider>("Tests.Spawner.KeysProvider");
        _content.Write("build.json", R"({"firstScene": "Test", "addressables": {
            "A": "prefabs/A.prefab.json", "B": "prefabs/B.prefab.json"}})");
        _content.Write("keys.asset.json", R"({"$type": ")" + kSpawner + R"(Datas.AddressableSpawnerData",
            "_objects": ["A", "B"]})");
    }

    // `returns`: how its return event is wired: "object" notes the object, "plain" notes
    // "returned", "" leaves the pool without one.
    template <class T>
    T& LoadPool(const std::string& type, std::string fields, const std::string& returns = "plain") {
        // Fields are joined as raw text in front of "enabled", so every piece, including the
        // `fields` of the caller, has to end with a comma or be empty.
        if (returns == "object") fields += R"("_onObjectReturnedPool": )" + NoteCall("returned") + ",";
        if (returns == "plain")
            fields += R"("_onObjectReturnedPool": [{"target": "#returned/Tests.Framework.Recorder", "method": "Note"}],)";
        // The pool is the last object of the scene, which is why roots.back() finds it; an object
        // added after it would break the lookup. The provider lists B before A, so its order can
        // be told from that of the data asset.
        const auto roots = Load(R"({"objects": [)" + RecorderObject("returned") + R"(,
            {"id": "pool", "name": "Pool", "components": [
              {"type": "Tests.Spawner.ScriptedRandomizer", "_values": [1]},
              {"type": "Tests.Spawner.KeysProvider", "_keys": ["B", "A"]},
              {"type": ")" + kSpawner + type + R"(", )" + fields + R"("enabled": true}]}]})");
        return *roots.back()->GetComponent<T>();
    }

    GameObject* Await(const Engine::Async::Task<GameObject*>& request) {
        // A request that is already complete steps no frame. Five frames are the limit, so a
        // request that never ends cannot hang the test.
        for (int frame = 0; frame < 5 && !request.IsCompleted(); ++frame) _world.Step();
        return request.GetResult();
    }
};

TEST_F(PoolComponentsTest, RandomizerSceneObjectsPoolForwardsAndTellsOfReturns) {
    auto& pool = LoadPool<RandomizerSceneObjectsPool>(
        "RandomizerSceneObjectsPool", R"("_spawnerData": "templates.asset.json", "_randomizer": "#pool", )");
    // The randomizer yields 1 first, which picks B. Reusing b does not ask it, so its next value,
    // 0, is still there for the third Get and picks A.
    GameObject* b = pool.Get().GetResult();
    EXPECT_EQ(b->name(), "B");
    pool.Return(b);
    EXPECT_EQ(Notes(), (Strings{"returned"}));
    EXPECT_EQ(pool.Get().GetResult(), b);
    EXPECT_EQ(pool.Get().GetResult()->name(), "A");
    pool.Return(b);
    pool.Dispose();
    // If b were still kept, it would be handed out before any new copy.
    EXPECT_NE(pool.Get().GetResult(), b) << "disposing forgot the returned object";
}

TEST_F(PoolComponentsTest, RandomizerAddressableReferencesPoolForwardsAndTellsOfReturns) {
    auto& pool = LoadPool<RandomizerAddressableReferencesPool>(
        "RandomizerAddressableReferencesPool", R"("_spawnerData": "keys.asset.json", "_randomizer": "#pool", )");
    // Index 1 of the data asset's keys A, B is B.
    GameObject* b = Await(pool.Get());
    EXPECT_EQ(b->name(), "B");
    pool.Return(b);
    EXPECT_EQ(Notes(), (Strings{"returned"}));
    pool.Dispose();
    // Disposing the pool destroys its addressable instances, even one that was returned, whereas
    // the scene object pool above only has to forget it.
    EXPECT_TRUE(b->IsDestroyRequested()) << "its instances are released";
}

TEST_F(PoolComponentsTest, AssetReferencePoolInstantiatesTheKeysOfItsProviderInTurn) {
    auto& pool = LoadPool<AssetReferencePool>("AssetReferencePool", R"("_provider": "#pool", )", "");
    // No randomizer takes part: the keys B, A of the provider are used in their order.
    EXPECT_EQ(Await(pool.Get())->name(), "B");
    GameObject* a = Await(pool.Get());
    EXPECT_EQ(a->name(), "A");
    pool.Return(a);
    EXPECT_TRUE(Notes().empty()) << "it tells of nothing";
    // The turn would come round to B here, so getting a, and without waiting, shows that the
    // returned object goes first.
    EXPECT_EQ(pool.Get().GetResult(), a);
}

TEST_F(PoolComponentsTest, AvailableSceneObjectsPoolHasNothingBeforeItsDataAndRebuildsOnEveryData) {
    auto& pool = LoadPool<AvailableSceneObjectsPool>("AvailableSceneObjectsPool", R"("_randomizer": "#pool", )", "object");
    // Until SetValue there is nothing to build a pooler from, and the request faults instead of
    // yielding null.
    EXPECT_THROW(pool.Get().GetResult(), std::logic_error);
    auto* data = Engine::Assets::Current().Load<Datas::SceneObjectsSpawnerData>("templates.asset.json");
    pool.SetValue(data);
    GameObject* b = pool.Get().GetResult();
    EXPECT_EQ(b->name(), "B");
    // This pool is loaded with the "object" wiring, so the note also carries the name of the
    // returned object.
    pool.Return(b);
    EXPECT_EQ(Notes(), (Strings{"returned B"}));
    GameObject* a = pool.Get().GetResult();
    // The same data again still rebuilds the pool. At this point a is in use and b is back, and
    // both have to go.
    pool.SetValue(data);
    EXPECT_TRUE(a->IsDestroyRequested()) << "the previous pooler was disposed";
    EXPECT_TRUE(b->IsDestroyRequested());
    EXPECT_NE(pool.Get().GetResult(), nullptr);
}

TEST_F(PoolComponentsTest, PoolsWithoutWhatTheyBuildFromSayWhatIsMissing) {
    // The capture starts before loading because the error is logged while the pool is set up,
    // before any request.
    Engine::Testing::LogCapture log;
    auto& pool = LoadPool<RandomizerSceneObjectsPool>("RandomizerSceneObjectsPool", "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'Pool' has no spawner data"), 1) << log.Dump();
    EXPECT_THROW(pool.Get().GetResult(), std::logic_error);
    // A return that reaches no pooler gives a warning and must not raise the return event.
    pool.Return(GameObject::Create("Stray"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "has no pooler to return to"), 1) << log.Dump();
    EXPECT_TRUE(Notes().empty());
}

TEST_F(PoolComponentsTest, ASpawnableObjectWithoutAPoolerWarnsAndStaysPut) {
    // The prefab is instantiated directly rather than by a pool, so the object knows no pooler to
    // go back to.
    GameObject* a = Engine::Instantiate(*Engine::Assets::Current().Load<Engine::Prefab>("prefabs/A.prefab.json"));
    Engine::Testing::LogCapture log;
    a->GetComponent<SpawnableObject>()->ResetToDefault();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'A' has no pooler to return to"), 1) << log.Dump();
    EXPECT_TRUE(Notes().empty()) << "no reset event";
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule
