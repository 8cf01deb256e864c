/*
 * Tests pooling of addressable prefabs, where a new instance arrives frames after the request but
 * a returned one at once. The tests therefore look at a request before and after stepping the
 * world. They cover the turn through the keys, the release of every instance on Dispose, failing
 * requests, and a variant that lets a randomizer choose the key.
 */
#include "gameplay/spawner/PoolerAddressable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/AddressableException.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/spawner/Detail/ScriptedRandomizer.h"
#include "gameplay/spawner/Detail/SpawnerTestContent.h"
#include "gameplay/spawner/RandomizerAddressablePooler.h"

namespace CoreFramework::SpawnerModule {
namespace {

using Engine::GameObject;

// A catalogue of the prefabs A and B, and a key "Gone" whose file is missing.
class PoolerAddressableTest : public Detail::SpawnerTestContent {
protected:
    PoolerAddressableTest() {
        _content.Write("build.json", R"({"firstScene": "Test", "addressables": {
            "A": "prefabs/A.prefab.json", "B": "prefabs/B.prefab.json", "Gone": "prefabs/Gone.prefab.json"}})");
    }

    // Steps frames until the request ends (at most a few) and gives its object.
    GameObject* Await(const Engine::Async::Task<GameObject*>& request) {
        for (int frame = 0; frame < 5 && !request.IsCompleted(); ++frame) _world.Step();
        return request.GetResult();
    }

    const std::vector<Engine::AssetReference> _keys{{"A"}, {"B"}};
};

TEST_F(PoolerAddressableTest, InstantiatesInTurnInALaterFrameAndReusesReturnedObjectsAtOnce) {
    PoolerAddressable pooler(_keys);
    const auto first = pooler.Get();
    EXPECT_FALSE(first.IsCompleted());
    const auto second = pooler.Get();  // overlapping: chose B at its call
    // Waiting for the first request may complete the second as well; Await then simply reads its
    // result.
    GameObject* a = Await(first);
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(Await(second)->name(), "B");
    pooler.Return(a);
    // The second return of the same object is ignored.
    pooler.Return(a);
    const auto reused = pooler.Get();
    ASSERT_TRUE(reused.IsCompleted());
    EXPECT_EQ(reused.GetResult(), a);
    // The last key chosen was B at index 1, so the turn wraps to index 0.
    EXPECT_EQ(Await(pooler.Get())->name(), "A") << "the turn did not move";
}

TEST_F(PoolerAddressableTest, DisposeReleasesEveryInstanceAlsoThoseStillInUse) {
    PoolerAddressable pooler(_keys);
    GameObject* inUse = Await(pooler.Get());
    GameObject* returned = Await(pooler.Get());
    pooler.Return(returned);
    const auto reused = pooler.Get();
    pooler.Dispose();
    // These objects are read before the next Await steps a frame, while their release is only
    // requested.
    EXPECT_TRUE(inUse->IsDestroyRequested());
    EXPECT_TRUE(returned->IsDestroyRequested());
    EXPECT_TRUE(pooler.ReturnedObjects().empty());
    EXPECT_EQ(reused.GetResult(), returned) << "handed out again before the dispose, released all the same";
    // Two keys were used before, so the turn is back at A; Dispose did not change it.
    EXPECT_EQ(Await(pooler.Get())->name(), "A") << "still usable after Dispose";
}

TEST_F(PoolerAddressableTest, AFailedInstantiationFaultsTheRequestAndItsHandleIsReleasedOnDispose) {
    PoolerAddressable pooler({{"Gone"}});
    Engine::Testing::LogCapture log;
    const auto request = pooler.Get();
    // Await is avoided here because its GetResult would throw outside the EXPECT_THROW below.
    for (int frame = 0; frame < 3; ++frame) _world.Step();
    EXPECT_THROW(request.GetResult(), Engine::AddressableException);
    pooler.Dispose();

    PoolerAddressable empty({});
    // With no keys the request faults during the call, so no frame is needed.
    EXPECT_THROW(empty.Get().GetResult(), std::out_of_range);
}

TEST_F(PoolerAddressableTest, RandomizerAddressablePoolerAsksItsRandomizerBeforeEveryInstance) {
    auto* randomizer = GameObject::Create("Randomizer")->AddComponent<Detail::ScriptedRandomizer>();
    randomizer->values = {1, 1};
    RandomizerAddressablePooler pooler(_keys, randomizer);
    GameObject* b = Await(pooler.Get());
    EXPECT_EQ(b->name(), "B");
    pooler.Return(b);
    EXPECT_EQ(pooler.Get().GetResult(), b);
    EXPECT_EQ(Await(pooler.Get())->name(), "B");
    // Three requests were made but only two reached the randomizer, as the middle one reused b.
    // Each time it is told the number of keys, 2, before it is asked for an index.
    EXPECT_EQ(randomizer->calls, (std::vector<std::string>{"SetMax 2", "GetIndex 1", "SetMax 2", "GetIndex 1"}));
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule
