/*
 * Builds one scene that holds every filter and helper under test, and checks each through its
 * public calls. The fixture's constructor registers the types, loads the scene and steps the world
 * once, so each test starts with components that are awake. Tests find their objects by name, and
 * events with a listener are read back as recorded notes. Random results are checked by the bounds
 * they must keep, not by exact values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "game/common/filters/ColliderIdentifierTagComparer.h"
#include "game/common/filters/FiltersTypes.h"
#include "game/common/filters/IndexFilter.h"
#include "game/common/filters/MultiFilter.h"
#include "game/common/filters/RandomIndexDispatcher.h"
#include "game/common/filters/ScalerByCameraSize.h"
#include "game/common/filters/SequentialByScreenWidthPositionsConfigurator.h"
#include "game/common/filters/SinglePermittedFilter.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Filters {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

// The F at position 1 is a placeholder that Filters replaces with an object's id.
constexpr const char* kFilter = "#F/CoreFramework.FiltersModule.DefaultFilter";

// Writes an object whose id and name are both the given id, with one filter that is open or shut
// from the start.
std::string Gate(const std::string& id, bool open) {
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": )" +
           (open ? "true" : "false") + "}]}";
}

// Writes a JSON array of references to gates. Open and Shut become two quoted strings, #Open/ and
// #Shut/ each followed by the filter's type name; no ids give an empty array.
std::string Filters(const std::vector<std::string>& ids) {
    std::string list;
    for (const std::string& id : ids) {
        if (!list.empty()) list += ", ";
        // Copies the pattern first, then swaps the single character after the # for the id, which
        // may be longer than one character.
        list += '"' + std::string(kFilter).replace(1, 1, id) + '"';
    }
    return "[" + list + "]";
}

// The scene is loaded in the constructor, so it is complete before any test body runs.
class FiltersTest : public Gameplay::Testing::SceneFixture {
protected:
    FiltersTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // Registration comes before Load because the scene names its components by these type
        // strings.
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Gameplay::RegisterGameplayTypes(registry);
        RegisterFiltersTypes(registry);
        const std::string identifier = "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier";
        // The components of Combos are told apart only by their order, so a new one must go after
        // the others of its type or the indexes in the test shift. The pairs are mixed, none and
        // all open for the first type, and mixed, none and all shut for the second.
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("picked") + "," + Gate("Open", true) + "," +
             Gate("Shut", false) + R"(,
            {"name": "Combos", "components": [
              {"type": "Curova.Filters.MultiFilter", "_filters": )" + Filters({"Open", "Shut"}) + R"(},
              {"type": "Curova.Filters.MultiFilter"},
              {"type": "Curova.Filters.MultiFilter", "_filters": )" + Filters({"Open", "Open"}) + R"(},
              {"type": "Curova.Common.SinglePermittedFilter", "_filters": )" + Filters({"Shut", "Open"}) + R"(},
              {"type": "Curova.Common.SinglePermittedFilter"},
              {"type": "Curova.Common.SinglePermittedFilter", "_filters": )" + Filters({"Shut"}) + R"(}]},
            {"name": "Germ", "components": [{"type": "Engine.Physics2D.BoxCollider2D"},
              {"type": ")" + identifier + R"(", "_identifiersData": {"_selectedIdentifiers": [3, 7]}}]},
            {"name": "Toy", "components": [{"type": "Engine.Physics2D.BoxCollider2D"},
              {"type": ")" + identifier + R"(", "_identifiersData": {"_selectedIdentifiers": [1]}}]},
            {"name": "Plain", "components": [{"type": "Engine.Physics2D.BoxCollider2D"}]},
            {"name": "Checks", "components": [
              {"type": "Curova.Filters.ColliderIdentifierTagComparer", "_identifierData": {"_selectedIdentifiers": [7, 9]}},
              {"type": "Curova.Filters.IndexFilter", "_setFiltersCount": 3},
              {"type": "Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer", "_maxValue": 3},
              {"type": "Curova.EndPattern.RandomIndexDispatcher", "_indexes": [40, 50],
               "_randomizer": "#checks/Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer",
               "_randomInvoked": )" + NoteCall("picked") + R"(},
              {"type": "Curova.EndPattern.ScalerByCameraSize", "_multiplier": 0.2}], "id": "checks"},
            {"name": "Empty", "components": [{"type": "Curova.EndPattern.RandomIndexDispatcher",
               "_randomizer": "#checks/Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer"}]},
            {"name": "Row", "transform": {"position": [0, 2, 1]}, "components": [
              {"type": "Curova.EndPattern.SequentialByScreenWidthPositionsConfigurator", "_leftOffset": 1, "_rightOffset": -1,
               "_itemsOffset": 2}]},
            {"name": "WideRow", "components": [
              {"type": "Curova.EndPattern.SequentialByScreenWidthPositionsConfigurator", "_rightOffset": 100, "_itemsOffset": 2}]}
        ]})");
        // Lets the components wake; IndexFilter, for one, has no indexes before its Awake.
        _world.Step();
    }
    // The object and the component must both exist, since the results are dereferenced unchecked.
    // With several components of one type, use GetComponents as the first test does.
    template <class T>
    static T& On(const char* name) {
        return *GameObject::Find(name)->GetComponent<T>();
    }
    static Engine::Physics2D::Collider2D* ColliderOf(const char* name) {
        return GameObject::Find(name)->GetComponent<Engine::Physics2D::BoxCollider2D>();
    }

    // Built before the constructor's body runs, so it also captures what is logged while the scene
    // loads.
    Engine::Testing::LogCapture _log;
};

// The two types answer an empty list in opposite ways: all of nothing permits, any of nothing
// refuses.
TEST_F(FiltersTest, AllOfAndAnyOfOverNoneAndMixedLists) {
    const auto all = GameObject::Find("Combos")->GetComponents<MultiFilter>();
    const auto any = GameObject::Find("Combos")->GetComponents<Common::SinglePermittedFilter>();
    EXPECT_FALSE(all[0]->IsPermitted()) << "open and shut";
    EXPECT_TRUE(all[1]->IsPermitted()) << "none";
    EXPECT_TRUE(all[2]->IsPermitted()) << "all open";
    EXPECT_TRUE(any[0]->IsPermitted()) << "shut and open";
    EXPECT_FALSE(any[1]->IsPermitted()) << "none";
    EXPECT_FALSE(any[2]->IsPermitted()) << "all shut";
}

// The comparer accepts 7 and 9. Germ carries 3 and 7 and shares the 7, Toy carries only 1, and
// Plain has a collider but no identifier at all.
TEST_F(FiltersTest, TheColliderComparerPassesObjectsSharingAnIdentifier) {
    auto& comparer = On<ColliderIdentifierTagComparer>("Checks");
    struct Case {
        const char* collider;
        bool passed;
    } cases[] = {{"Germ", true}, {"Toy", false}, {"Plain", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider);
        comparer.SetCondition(ColliderOf(c.collider));
        EXPECT_EQ(comparer.IsPermitted(), c.passed);
    }
    // Passes once more first, because the loop ended on a refusal and the reset would otherwise
    // have nothing to clear.
    comparer.SetCondition(ColliderOf("Germ"));
    comparer.ResetFilter();
    EXPECT_FALSE(comparer.IsPermitted());
    // Toy's identifier 1 was refused above and is accepted once the comparer has taken over that
    // selection.
    comparer.SetIdentifier(GameObject::Find("Toy")->GetComponent<TaskBasedGameplayFramework::CoreModule::ObjectIdentifier>()->IdentifiersData());
    comparer.SetCondition(ColliderOf("Toy"));
    EXPECT_TRUE(comparer.IsPermitted()) << "it took over the toy's identifiers";
}

// With a count of 3 the indexes 0, 1 and 2 pass; -1 and 3 are the nearest values outside on either
// side.
TEST_F(FiltersTest, TheIndexFilterPermitsItsCountOfIndexes) {
    const auto& filter = On<IndexFilter>("Checks");
    for (int index : {-1, 0, 1, 2, 3}) EXPECT_EQ(filter.IsPermitted(index), index >= 0 && index < 3) << index;
}

TEST_F(FiltersTest, TheRandomIndexDispatcherRaisesOnlyEntriesItHas) {
    auto& dispatcher = On<EndPattern::RandomIndexDispatcher>("Checks");
    // Initialize is not called here, so the randomizer keeps its _maxValue of 3 although the
    // dispatcher has two entries. Indexes 0 and 1 raise 40 and 50, and index 2 leads to the
    // warning.
    for (int call = 0; call < 3; ++call) dispatcher.SetRandom();  // the randomizer gives 0, 1, 2
    EXPECT_EQ(Notes(), (Strings{"picked 40", "picked 50"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << "index 2 of two entries: " << _log.Dump();
    // This dispatcher shares the randomizer but has no entries, so whatever index comes is
    // outside.
    On<EndPattern::RandomIndexDispatcher>("Empty").SetRandom();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 2) << "no entries at all";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(FiltersTest, TheScalerByCameraSizeFollowsTheZoom) {
    auto& scaler = On<EndPattern::ScalerByCameraSize>("Checks");
    // SetScale uses the size stored by Initialize, so the order of these two calls matters.
    scaler.Initialize();
    scaler.SetScale(GameObject::Find("Toy"));
    EXPECT_EQ(GameObject::Find("Toy")->transform().localScale(), Engine::Vector3(1, 1, 1)) << "camera size 5 x 0.2";
}

TEST_F(FiltersTest, RowsHoldFourItemsAndTheRightLimitStartsANewRow) {
    // The camera spans x -8.89..8.89: limits -7.89 and 7.89; rows start within 4 of the left limit
    // and each next item lies 2 to 4 further right.
    auto& row = On<EndPattern::SequentialByScreenWidthPositionsConfigurator>("Row");
    std::vector<float> xs;
    int rowStarts = 0;
    float previous = 0;
    for (int item = 0; item < 40; ++item) {
        const float x = row.GetNewPosition();
        // Within a row x grows by at least 2, so a smaller x can only mean a new row. The very
        // first item has no predecessor and is counted by its index.
        const bool startsRow = item == 0 || x < previous;
        if (startsRow) {
            ++rowStarts;
            // A start lies between the left limit -7.89 and 4 further right, -3.89. The small
            // tolerance covers the rounding of these limits.
            EXPECT_GE(x, -7.89f - 1e-3f);
            EXPECT_LE(x, -3.89f + 1e-3f);
        } else {
            EXPECT_GE(x - previous, 2 - 1e-3f);
            EXPECT_LE(x - previous, 4 + 1e-3f);
            EXPECT_LT(x, 7.89f) << "never at or past the right limit";
        }
        xs.push_back(x);
        previous = x;
    }
    // Each row holds at most four items.
    int inRow = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Counts again from the recorded positions: a drop in x restarts the count at 1, any other
        // item adds one.
        inRow = (i == 0 || xs[i] < xs[i - 1]) ? 1 : inRow + 1;
        EXPECT_LE(inRow, 4) << "item " << i;
    }
    // Forty items at no more than four a row need at least ten rows.
    EXPECT_GE(rowStarts, 10);

    // Only x is chosen anew; y and z come from the Row object, which stands at (0, 2, 1).
    row.ConfigurePosition(GameObject::Find("Toy"));
    const Engine::Vector3 placed = GameObject::Find("Toy")->transform().position();
    EXPECT_EQ(placed.y, 2);
    EXPECT_EQ(placed.z, 1);
}

// Four items reach at most -8.89 + 4 + 3 x 4 = 7.11, far from a limit moved 100 to the right. The
// fourth lies at -2.89 or beyond, so a fifth below -4.89 has clearly gone back.
TEST_F(FiltersTest, AFifthItemGoesBackToTheLeftEdgeOnAWideRow) {
    // The right limit lies far beyond the screen: only the count ends a row.
    auto& row = On<EndPattern::SequentialByScreenWidthPositionsConfigurator>("WideRow");
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<float> xs;
        for (int item = 0; item < 5; ++item) xs.push_back(row.GetNewPosition());
        for (int item = 1; item < 4; ++item) EXPECT_GT(xs[item], xs[item - 1]);
        EXPECT_LT(xs[4], -8.89f + 4 + 1e-3f) << "the fifth starts a new row near the left edge";
        // The fifth item has already opened a row. Without starting over, the second pass would
        // reach the limit of four one item early and its fourth position would fall back to the
        // left.
        row.Dispose();
        row.Init();  // after Dispose the rows start over
    }
}

}  // namespace
}  // namespace Curova::Filters
