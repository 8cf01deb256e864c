/*
 * Exercises spawners from loaded content down to the delivered objects. A recorder object in the
 * scene collects notes from the events of the spawner, the pool and the A prefab, so most tests
 * compare one list that shows both what happened and in which order. Other checks read the
 * spawner's container, the destroy requests and the captured log. The template cases finish within
 * the Spawn call, while the addressable case has to step the world before anything is delivered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/platform/Addressables.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/spawner/AddressableSpawner.h"
#include "gameplay/spawner/AvailableSceneObjectsPool.h"
#include "gameplay/spawner/Detail/SpawnerTestContent.h"
#include "gameplay/spawner/Pooler.h"
#include "gameplay/spawner/SceneObjectsSpawner.h"
#include "gameplay/spawner/SceneObjectsSpawnerData.h"
#include "gameplay/spawner/SpawnableObject.h"
#include "gameplay/spawner/Spawner.h"
#include "gameplay/spawner/SpawnerWithPool.h"

namespace CoreFramework::SpawnerModule {
namespace {

using Detail::kSpawner;
using Engine::GameObject;
using Strings = std::vector<std::string>;

// Spawners whose _onInstantiatedObject notes "spawned NAME".
class SpawnerTest : public Detail::SpawnerTestContent {
protected:
    // Loads a spawner object of `type` with `fields` ("" or `"_field": value, `) beside the
    // objects `others` (joined with commas), and returns its component.
    template <class T>
    T& LoadSpawner(const std::string& type, const std::string& fields, const std::string& others = "") {
        // The spawner object is written last, which is why roots.back() finds it whatever `others`
        // adds. `fields` must end with a comma, because _onInstantiatedObject always follows it.
        const auto roots = Load(R"({"objects": [)" + RecorderObject("spawned") + (others.empty() ? "" : ",") + others +
                                R"(, {"id": "spawner", "name": "Spawner", "components": [{"type": ")" + kSpawner + type +
                                R"(", )" + fields + R"("_onInstantiatedObject": )" + NoteCall("spawned") + "}]}]}");
        return *roots.back()->GetComponent<T>();
    }

    // A record whose object was destroyed reads as "none" here, so a list can be compared without
    // touching a dead object.
    static Strings Names(const std::vector<Engine::Ref<GameObject>>& records) {
        Strings names;
        for (const auto& record : records) names.push_back(record ? record->name() : "none");
        return names;
    }
};

// Two templates and three requests wrap around: A, B, then A again as a new copy. Only A notes
// "initialized", and it does so before "spawned A", since the object receives its pooler before
// the spawner announces it.
TEST_F(SpawnerTest, SpawnsTheTemplatesInTurnRecordingAndAnnouncingEachInOrder) {
    auto& spawner = LoadSpawner<SceneObjectsSpawner>("SceneObjectsSpawner", R"("_spawnerData": "templates.asset.json", )");
    spawner.Spawn(3);
    EXPECT_EQ(Notes(), (Strings{"A initialized", "spawned A", "spawned B", "A initialized", "spawned A"}))
        << "B has no spawnable component and is recorded and announced all the same";
    EXPECT_EQ(Names(spawner.Container().GetSpawnedObjects()), (Strings{"A", "B", "A"}));
    // A count of zero or less requests nothing, so the container keeps its three records.
    spawner.Spawn(0);
    spawner.Spawn(-1);
    EXPECT_EQ(spawner.Container().GetSpawnedObjects().size(), 3u);
}

// After A is returned, the next request hands out that same A rather than a copy of B, whose turn
// it would be. A is initialized and announced again, but the container skips an object it already
// holds and still counts one.
TEST_F(SpawnerTest, ASpawnedObjectReturnsItselfToItsPoolerAndIsSpawnedAgain) {
    auto& spawner = LoadSpawner<SceneObjectsSpawner>("SceneObjectsSpawner", R"("_spawnerData": "templates.asset.json", )");
    spawner.Spawn(1);
    GameObject* a = spawner.Container().GetSpawnedObjects()[0].Get();
    // Drops the notes of the first delivery, so the list below covers only the return and the
    // second one.
    Notes().clear();
    a->GetComponent<SpawnableObject>()->ResetToDefault();
    spawner.Spawn(1);
    EXPECT_EQ(Notes(), (Strings{"A reset", "A initialized", "spawned A"}));
    EXPECT_EQ(spawner.Container().GetSpawnedObjects().size(), 1u) << "recorded once";
}

// A is returned first so that the pooler holds an object it could reuse. Destroying the stranger
// leaves it alive, as the container never recorded it, yet the pooler is disposed and forgets the
// waiting A; the next spawn therefore makes a new copy.
TEST_F(SpawnerTest, DestroyingAnObjectItDoesNotHoldDestroysNothingButStillDisposesThePooler) {
    auto& spawner = LoadSpawner<SceneObjectsSpawner>("SceneObjectsSpawner", R"("_spawnerData": "templates.asset.json", )");
    spawner.Spawn(2);
    GameObject* a = spawner.Container().GetSpawnedObjects()[0].Get();
    a->GetComponent<SpawnableObject>()->ResetToDefault();
    GameObject* stranger = GameObject::Create("Stranger");
    spawner.DestroySpawnedObject(stranger);
    EXPECT_FALSE(stranger->IsDestroyRequested());
    Notes().clear();
    spawner.Spawn(1);
    EXPECT_EQ(Notes(), (Strings{"A initialized", "spawned A"}));
    EXPECT_NE(spawner.Container().GetSpawnedObjects().back().Get(), a) << "the returned A was forgotten";

    GameObject* b = spawner.Container().GetSpawnedObjects()[1].Get();
    spawner.DestroySpawnedObject(b);
    // Destruction waits for the end of the frame, so the pointer can still be asked here.
    EXPECT_TRUE(b->IsDestroyRequested());
    // The records were A, B and the new A; without B two remain. Had the first A been reused, it
    // would not have been recorded twice and only one would be left.
    EXPECT_EQ(Names(spawner.Container().GetSpawnedObjects()), (Strings{"A", "A"}));
}

TEST_F(SpawnerTest, DisposeDestroysEveryRecordedObject) {
    auto& spawner = LoadSpawner<SceneObjectsSpawner>("SceneObjectsSpawner", R"("_spawnerData": "templates.asset.json", )");
    spawner.Spawn(2);
    // The pointers are copied out beforehand because Dispose empties the list they come from. The
    // objects themselves last until the end of the frame, so their destroy requests can be read
    // afterwards.
    const std::vector<GameObject*> spawned{spawner.Container().GetSpawnedObjects()[0].Get(),
                                           spawner.Container().GetSpawnedObjects()[1].Get()};
    spawner.Dispose();
    EXPECT_TRUE(spawner.Container().GetSpawnedObjects().empty());
    for (GameObject* object : spawned) EXPECT_TRUE(object->IsDestroyRequested());
}

// This pool hands out each template's object once and then has nothing until one comes back. With
// two templates, the third request yields null, which is neither recorded nor announced.
TEST_F(SpawnerTest, AnExhaustedPoolGivesOneErrorPerRequestAndNothingIsAnnounced) {
    auto& spawner = LoadSpawner<SpawnerWithPool>("SpawnerWithPool", R"("_poolBehaviour": "#pool", )", R"(
        {"id": "pool", "name": "Pool", "components": [
          {"type": "Tests.Spawner.ScriptedRandomizer"},
          {"type": ")" + kSpawner + R"(AvailableSceneObjectsPool", "_randomizer": "#pool",
           "_onObjectReturnedPool": [{"target": "#spawned/Tests.Framework.Recorder", "method": "Note", "arg": "returned"}]}]})");
    auto& pool = *GameObject::Find("Pool")->GetComponent<AvailableSceneObjectsPool>();
    // The pool's content names no spawner data; it receives its templates here, before the first
    // Spawn.
    pool.SetValue(Engine::Assets::Current().Load<Datas::SceneObjectsSpawnerData>("templates.asset.json"));
    Engine::Testing::LogCapture log;
    spawner.Spawn(3);
    EXPECT_EQ(Notes(), (Strings{"A initialized", "spawned A", "spawned B"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AvailablePooler]"), 1) << log.Dump();
    spawner.Spawn(2);
    // One error from the first call plus two from this one, as both requests meet an empty pool.
    // The equal failure count below shows that nothing else went wrong.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AvailablePooler]"), 3) << log.Dump();
    EXPECT_EQ(log.failureCount(), 3) << log.Dump();
    EXPECT_EQ(Names(spawner.Container().GetSpawnedObjects()), (Strings{"A", "B"}));

    Notes().clear();
    spawner.Container().GetSpawnedObjects()[0]->GetComponent<SpawnableObject>()->ResetToDefault();
    spawner.Spawn(1);
    // The first note comes from the pool's return event, raised inside Return; only then does A
    // report its reset. Being available again, A serves the next request.
    EXPECT_EQ(Notes(), (Strings{"spawned returned", "A reset", "A initialized", "spawned A"}));
}

// Covers a failure at two levels: a bare spawner whose task carries the exception, and a component
// that logs it and stops its loop.
TEST_F(SpawnerTest, AFailedRequestLeavesTheSpawnerSpawningAndEndsTheSpawningWithAnError) {
    // With no templates there is no index to pick, so Get faults. The exception stays in the task
    // until GetResult rethrows it, and the spawning flag, cleared only after a delivery, remains
    // true.
    Pooler failing({});
    Spawner<GameObject*> spawner(failing);
    bool delivered = false;
    const Engine::Async::Task<> request = spawner.BeginSpawning([&](GameObject*) { delivered = true; });
    EXPECT_TRUE(request.IsFaulted());
    EXPECT_TRUE(spawner.IsSpawning());
    EXPECT_FALSE(delivered);
    EXPECT_THROW(request.GetResult(), std::out_of_range);

    // The null entry comes first, so the first of two requests already fails in the factory. B is
    // valid but is never reached, which leaves the notes empty and a single error in the log.
    _content.Write("broken.asset.json", R"({"$type": ")" + kSpawner + R"(Datas.SceneObjectsSpawnerData",
        "_objects": [null, "prefabs/B.prefab.json"]})");
    auto& component = LoadSpawner<SceneObjectsSpawner>("SceneObjectsSpawner", R"("_spawnerData": "broken.asset.json", )");
    Engine::Testing::LogCapture log;
    component.Spawn(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "does not copy into a scene object"), 1) << log.Dump();
    EXPECT_TRUE(component.spawner()->IsSpawning());
    EXPECT_TRUE(Notes().empty()) << "the loop ended at the failure";
}

// Instantiation by key completes in a later frame, so Spawn returns with no object delivered and
// the spawner still busy.
TEST_F(SpawnerTest, AnAddressableSpawnerDeliversInLaterFramesAndReleasesItsInstancesOnDispose) {
    // Maps the keys to prefabs; the "A" and "B" listed in keys.asset.json below are resolved
    // through it.
    _content.Write("build.json", R"({"firstScene": "Test", "addressables": {
        "A": "prefabs/A.prefab.json", "B": "prefabs/B.prefab.json"}})");
    _content.Write("keys.asset.json", R"({"$type": ")" + kSpawner + R"(Datas.AddressableSpawnerData",
        "_objects": ["A", "B"]})");
    auto& spawner = LoadSpawner<AddressableSpawner>("AddressableSpawner", R"("_spawnerData": "keys.asset.json", )");
    spawner.Spawn(2);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(spawner.spawner()->IsSpawning());
    // The requests run one after another: the first step delivers A, the second B, and only then
    // is the spawner idle.
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"A initialized", "spawned A"}));
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"A initialized", "spawned A", "spawned B"}));
    EXPECT_FALSE(spawner.spawner()->IsSpawning());

    GameObject* a = spawner.Container().GetSpawnedObjects()[0].Get();
    spawner.Dispose();
    EXPECT_TRUE(a->IsDestroyRequested());
    // Releasing answers false when no instantiation is held for the object, which shows that
    // Dispose gave it back already.
    EXPECT_FALSE(Engine::Addressables::ReleaseInstance(a)) << "its instantiation was released already";
    // Finishing the frame carries out the requested destruction, after which neither object can be
    // found by name.
    _world.Step();
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule
