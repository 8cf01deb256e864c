/*
 * Tests the three poolers that copy live scene objects. The plain one takes its templates in turn,
 * the randomizer one asks for an index before each copy, and the available one allows a single
 * copy of each template in use at a time. They share the fixture's templates A, B and C. The
 * randomizer follows a script and records its calls, so a test can check which object came out and
 * also when the randomizer was asked.
 */
#include "gameplay/spawner/Pooler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/spawner/AvailablePooler.h"
#include "gameplay/spawner/Detail/ScriptedRandomizer.h"
#include "gameplay/spawner/RandomizerPooler.h"

namespace CoreFramework::SpawnerModule {
namespace {

using Detail::ScriptedRandomizer;
using Engine::GameObject;
using Strings = std::vector<std::string>;

// Three live templates A, B and C, and a scripted randomizer.
class PoolerTest : public ::testing::Test {
protected:
    PoolerTest() {
        for (const char* name : {"A", "B", "C"}) {
            GameObject* object = GameObject::Create(name);
            _objects.push_back(object);
            // Templates refer to live objects, so a copy can be told from its template by pointer
            // and the two still share a name.
            _templates.emplace_back(Engine::Ref<Engine::Object>(object));
        }
        _randomizer = GameObject::Create("Randomizer")->AddComponent<ScriptedRandomizer>();
    }

    // These poolers complete inside Get, so the result can be read without stepping a frame. A
    // faulted request throws here.
    static GameObject* Take(SceneObjectPooler& pooler) { return pooler.Get().GetResult(); }
    // The available pooler identifies a template by the instance id of its object, and the tests
    // compare its lists with these ids.
    int Id(int templateIndex) const { return _objects[static_cast<std::size_t>(templateIndex)]->GetInstanceID(); }

    // Declared first so that it exists before the constructor creates objects and is destroyed
    // after the references held by the members below.
    Engine::Testing::TestWorld _world;
    std::vector<GameObject*> _objects;
    std::vector<SceneObjectTemplate> _templates;
    ScriptedRandomizer* _randomizer = nullptr;
};

TEST_F(PoolerTest, CopiesTheTemplatesInTurn) {
    Pooler pooler(_templates);
    std::vector<GameObject*> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(Take(pooler));
    // Three templates give the indexes 0, 1, 2 and then 0 again.
    EXPECT_EQ((Strings{copies[0]->name(), copies[1]->name(), copies[2]->name(), copies[3]->name()}),
              (Strings{"A", "B", "C", "A"}));
    EXPECT_NE(copies[0], _objects[0]) << "a copy, not the template";
    EXPECT_NE(copies[3], copies[0]);
}

TEST_F(PoolerTest, ReusesReturnedObjectsOnceEachOldestFirstWithoutMovingTheTurn) {
    Pooler pooler(_templates);
    GameObject* x = Take(pooler);
    GameObject* y = Take(pooler);
    pooler.Return(x);
    pooler.Return(y);
    // x is already kept, so this changes nothing: it is neither listed twice nor moved behind y.
    pooler.Return(x);
    ASSERT_EQ(pooler.ReturnedObjects().size(), 2u);
    EXPECT_EQ(pooler.ReturnedObjects()[0].Get(), x);
    EXPECT_EQ(pooler.ReturnedObjects()[1].Get(), y);
    EXPECT_EQ(Take(pooler), x);
    EXPECT_EQ(Take(pooler), y);
    // The copies x and y used the indexes 0 and 1, and the two reuses left the turn there, so
    // index 2 follows.
    EXPECT_EQ(Take(pooler)->name(), "C") << "the template after the last one copied";
}

TEST_F(PoolerTest, NeverHandsOutAReturnedObjectThatWasDestroyed) {
    Pooler pooler(_templates);
    GameObject* x = Take(pooler);
    GameObject* y = Take(pooler);
    pooler.Return(x);
    pooler.Return(y);
    Engine::World::Current().Destroy(x);
    // The step lets the destruction take effect, so the kept reference to x is dead when the
    // pooler comes to it.
    _world.Step();
    EXPECT_EQ(Take(pooler), y);
    EXPECT_EQ(Take(pooler)->name(), "C");
}

TEST_F(PoolerTest, DisposeForgetsReturnedObjectsButKeepsTheTurnAndTheCopies) {
    Pooler pooler(_templates);
    GameObject* x = Take(pooler);
    pooler.Return(x);
    pooler.Dispose();
    _world.Step();
    EXPECT_TRUE(pooler.ReturnedObjects().empty());
    // The frame stepped above would have carried out a destruction, so x is really left alone.
    EXPECT_FALSE(x->IsDestroyRequested());
    // Without the Dispose x would come back here. The turn goes on from index 0 to 1.
    EXPECT_EQ(Take(pooler)->name(), "B");
}

TEST_F(PoolerTest, FaultsWithoutTemplatesOrWithATemplateThatDoesNotCopy) {
    Pooler empty({});
    EXPECT_THROW(Take(empty), std::out_of_range);
    // One template exists, so index 0 passes the range check, and the fault comes from copying an
    // empty template.
    Pooler gone({SceneObjectTemplate()});
    EXPECT_THROW(Take(gone), std::invalid_argument);
}

TEST_F(PoolerTest, RandomizerPoolerAsksItsRandomizerBeforeEveryCopyOnly) {
    _randomizer->values = {2, 0};
    RandomizerPooler pooler(_templates, _randomizer);
    GameObject* c = Take(pooler);
    EXPECT_EQ(c->name(), "C");
    pooler.Return(c);
    EXPECT_EQ(Take(pooler), c);
    EXPECT_EQ(Take(pooler)->name(), "A");
    // The script 2, 0 gives C and A. The reuse between them leaves no entry, so the calls come in
    // two pairs, each starting with the number of templates.
    EXPECT_EQ(_randomizer->calls, (Strings{"SetMax 3", "GetIndex 2", "SetMax 3", "GetIndex 0"}));
}

TEST_F(PoolerTest, AvailablePoolerPutsATemplateBackWhereItWasTaken) {
    _randomizer->values = {1, 0};
    AvailablePooler pooler(_templates, _randomizer);
    const int a = Id(0), b = Id(1), c = Id(2);
    // The available list starts in template order, and the randomizer picks positions in this
    // list, not template indexes.
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{a, b, c}));

    GameObject* copyOfB = Take(pooler);
    EXPECT_EQ(copyOfB->name(), "B");
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{a, c}));
    // The occupied map keeps the position a template was taken from, here 1 for B, for use when
    // its copy returns.
    EXPECT_EQ(pooler.OccupiedQueues(), (std::map<int, int>{{b, 1}}));

    GameObject* copyOfA = Take(pooler);
    EXPECT_EQ(copyOfA->name(), "A");
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{c}));
    EXPECT_EQ(pooler.OccupiedQueues(), (std::map<int, int>{{a, 0}, {b, 1}}));

    pooler.Return(copyOfB);
    // The position is limited by the current length: B was taken from 1 and the list holds one id,
    // so it goes to the end.
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{c, b})) << "inserted at min(1, 1)";
    pooler.Return(copyOfA);
    // A goes back to position 0. Depending on the order of returns the list can differ from the
    // original a, b, c.
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{a, c, b}));
    EXPECT_TRUE(pooler.OccupiedQueues().empty());
    // The maximum is the number of available templates, so it drops from 3 to 2 while B is out.
    EXPECT_EQ(_randomizer->calls, (Strings{"SetMax 3", "GetIndex 1", "SetMax 2", "GetIndex 0"}));
}

TEST_F(PoolerTest, AvailablePoolerHandsOutTheSameCopyAgainAfterItCameBack) {
    _randomizer->values = {1, 1};
    AvailablePooler pooler(_templates, _randomizer);
    GameObject* copyOfB = Take(pooler);
    pooler.Return(copyOfB);
    // The script picks position 1 both times, and the kept copy is used again instead of a new one
    // being made.
    EXPECT_EQ(Take(pooler), copyOfB) << "B went back to position 1";
}

TEST_F(PoolerTest, AvailablePoolerCopiesAnewWhenTheKeptCopyWasDestroyed) {
    _randomizer->values = {1, 1};
    AvailablePooler pooler(_templates, _randomizer);
    GameObject* copyOfB = Take(pooler);
    pooler.Return(copyOfB);
    Engine::World::Current().Destroy(copyOfB);
    _world.Step();
    // B is available again but its kept copy is gone, so the pooler must notice this and copy the
    // template anew.
    GameObject* again = Take(pooler);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "B");
    EXPECT_FALSE(again->IsDestroyRequested());
}

TEST_F(PoolerTest, AvailablePoolerWithEverythingOutLogsOneErrorAndYieldsNull) {
    // With a single template, one request is enough to leave nothing available.
    AvailablePooler pooler({_templates[0]}, _randomizer);
    Take(pooler);
    const std::vector<int> available = pooler.AvailableIds();
    const std::map<int, int> occupied = pooler.OccupiedQueues();
    Engine::Testing::LogCapture log;
    // Running out is reported by null and a log entry, not by a fault as with an empty Pooler, so
    // callers have to check the result.
    EXPECT_EQ(Take(pooler), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AvailablePooler]"), 1) << log.Dump();
    EXPECT_EQ(log.failureCount(), 1);
    EXPECT_EQ(pooler.AvailableIds(), available);
    EXPECT_EQ(pooler.OccupiedQueues(), occupied);
    // Both calls, SetMax and GetIndex, belong to the first request.
    EXPECT_EQ(_randomizer->calls.size(), 2u) << "the randomizer is not asked";
}

TEST_F(PoolerTest, AvailablePoolerDisposeDestroysItsCopiesAndStartsAsNew) {
    AvailablePooler pooler(_templates, _randomizer);
    GameObject* first = Take(pooler);
    GameObject* second = Take(pooler);
    pooler.Return(second);
    // Unlike Pooler, this pooler destroys its copies on Dispose, both the one in use and the one
    // that came back.
    pooler.Dispose();
    EXPECT_TRUE(first->IsDestroyRequested());
    EXPECT_TRUE(second->IsDestroyRequested()) << "also the copy that was back";
    // The list is built again in template order, with no trace of earlier positions.
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{Id(0), Id(1), Id(2)}));
    EXPECT_TRUE(pooler.OccupiedQueues().empty());
    _world.Step();
    GameObject* fresh = Take(pooler);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyRequested());
}

TEST_F(PoolerTest, AvailablePoolerTakesATemplateListedTwiceOnce) {
    // The capture must exist before the pooler, because the duplicate is reported while the pooler
    // is constructed.
    Engine::Testing::LogCapture log;
    _randomizer->values = {1, 0, 0};
    AvailablePooler pooler({_templates[0], _templates[1], _templates[0]}, _randomizer);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'A' is listed twice"), 1) << log.Dump();
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{Id(0), Id(1)}));
    // Position 1 of A, B is B, and position 0 of what remains is A. The repeated A adds no third
    // entry, so the next request finds nothing.
    GameObject* b = Take(pooler);
    GameObject* a = Take(pooler);
    EXPECT_EQ(Take(pooler), nullptr) << "one id is never in use twice";
    pooler.Return(a);
    pooler.Return(b);
    // A goes to position 0 of the empty list and B to min(1, 1), which restores the order.
    EXPECT_EQ(pooler.AvailableIds(), (std::vector<int>{Id(0), Id(1)}));
}

TEST_F(PoolerTest, AvailablePoolerRefusesWhatItDidNotHandOutOrWhatIsBackAlready) {
    AvailablePooler pooler(_templates, _randomizer);
    GameObject* copy = Take(pooler);
    pooler.Return(copy);
    const std::vector<int> available = pooler.AvailableIds();
    // Starting the capture after the valid return leaves only the three refused ones to be
    // counted.
    Engine::Testing::LogCapture log;
    pooler.Return(copy);
    // A template is not a copy, so returning it is refused just as null is; together they make the
    // two warnings of the second kind.
    pooler.Return(_objects[1]);
    pooler.Return(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "is back already"), 1) << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "was not handed out by this pooler"), 2) << log.Dump();
    // A refused return must not add an id, or one template could be handed out twice at the same
    // time.
    EXPECT_EQ(pooler.AvailableIds(), available);
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule
