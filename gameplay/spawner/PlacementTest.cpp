/*
 * Tests the search for a free position with a checker and a point list loaded from scene text.
 * Distance between centres decides: an occupied place refuses whatever comes nearer than its own
 * half diagonal, however large the newcomer is. One test questions the checker directly; the
 * others send objects through the placer and read where they ended and what the event noted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/rendering/IObjectShapeBounds.h"
#include "gameplay/spawner/Detail/SpawnerTestContent.h"
#include "gameplay/spawner/OccupiedPlacesChecker.h"
#include "gameplay/spawner/PlacedObjectsToFreePosition.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::SpawnerModule::PlacedObjects {
namespace {

using Detail::kSpawner;
using Engine::GameObject;
using RenderingModule::Shapes::ShapeBorderPositionValues;

// A rectangle of half size _halfSize around its object, measured by InitializeShapeBounds.
class BoxShape : public Engine::Behaviour, public RenderingModule::Shapes::IObjectShapeBounds {
public:
    static void Reflect(Engine::TypeBuilder<BoxShape>& t) { t.Field("_halfSize", &BoxShape::_halfSize); }

    void InitializeShapeBounds() override {
        // Measures where the object stands now and replaces the last result. At (3, 0) the default
        // box gives the corners (2.4, -0.8) and (3.6, 0.8).
        const Engine::Vector3 p = transform().position();
        _measured.emplace(Engine::Vector2(p.x - _halfSize.x, p.y - _halfSize.y),
                          Engine::Vector2(p.x + _halfSize.x, p.y + _halfSize.y));
    }
    ShapeBorderPositionValues GetValue() override {
        // Measures by itself only the first time. After a move the old borders stay until
        // InitializeShapeBounds is called again.
        if (!_measured) InitializeShapeBounds();
        return *_measured;
    }

private:
    Engine::Vector2 _halfSize{0.6f, 0.8f};  // half diagonal 1
    std::optional<ShapeBorderPositionValues> _measured;
};

ShapeBorderPositionValues PlaceAt(float x, float y) {
    return ShapeBorderPositionValues({x - 0.3f, y - 0.4f}, {x + 0.3f, y + 0.4f});  // half diagonal 0.5
}

// A fixed box at the origin (Offset 1), the checker over it, a placer trying the points (0.5, 0)
// and (3, 0) in turn, and two boxes to place; "not placed" notes what found no place.
class PlacementTest : public Detail::SpawnerTestContent {
protected:
    PlacementTest() {
        // The scene text names its components by type, so the types must be registered before a
        // test calls LoadPlacer.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.Register<BoxShape>("Tests.Spawner.BoxShape");
        TransformModule::RegisterTransformTypes(registry);
    }

    // The checker, the configurator and the placer share one object, hence the references to
    // "#placer" on itself. First and Second start at (9, 9), away from both points, so that any
    // move shows.
    void LoadPlacer(int positionCount) {
        Load(R"({"objects": [)" + RecorderObject("not placed") + R"(,
            {"id": "fixed", "name": "Fixed", "components": [{"type": "Tests.Spawner.BoxShape"}]},
            {"id": "first", "name": "First", "transform": {"position": [9, 9]}, "components": [{"type": "Tests.Spawner.BoxShape"}]},
            {"id": "second", "name": "Second", "transform": {"position": [9, 9]}, "components": [{"type": "Tests.Spawner.BoxShape"}]},
            {"id": "placer", "name": "Placer", "components": [
              {"type": ")" + kSpawner + R"(PlacedObjects.OccupiedPlacesChecker", "_objectShapeBounds": ["#fixed"]},
              {"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigurePositionByPoints",
               "_positionPoints": [[0.5, 0, 0], [3, 0, 0]]},
              {"type": ")" + kSpawner + R"(PlacedObjects.PlacedObjectsToFreePosition", "_positionCount": )" +
             std::to_string(positionCount) + R"(, "_occupiedPlacesChecker": "#placer",
               "_transformPositionConfigurable": "#placer", "_notFindPlaceForObject": )" + NoteCall("not placed") + "}]}]}");
        // Fills the occupied places from "_objectShapeBounds", which gives the single entry the
        // tests start from.
        GameObject::Find("Placer")->GetComponent<OccupiedPlacesChecker>()->Initialize();
    }

    static PlacedObjectsToFreePosition& Placer() { return *GameObject::Find("Placer")->GetComponent<PlacedObjectsToFreePosition>(); }
    static Engine::Vector3 PositionOf(const char* name) { return GameObject::Find(name)->transform().position(); }
};

TEST_F(PlacementTest, OnlyTheOccupiedPlacesOwnOffsetCounts) {
    LoadPlacer(2);
    auto& checker = *GameObject::Find("Placer")->GetComponent<OccupiedPlacesChecker>();
    ASSERT_EQ(checker.OccupiedPlaces().size(), 1u);
    // The distance to the fixed box is 0.5, less than its Offset of 1.
    EXPECT_FALSE(checker.CanPlacedObjectToPosition(PlaceAt(0.5f, 0)));
    EXPECT_EQ(checker.OccupiedPlaces().size(), 1u) << "a refused candidate is not recorded";
    // A distance equal to the Offset is enough. Adding both half diagonals would ask for 1.5 and
    // refuse this place.
    EXPECT_TRUE(checker.CanPlacedObjectToPosition(PlaceAt(1, 0))) << "exactly the Offset away";
    EXPECT_EQ(checker.OccupiedPlaces().size(), 2u);
    // The grant recorded this place, so the distance is now 0 against an Offset of 0.5.
    EXPECT_FALSE(checker.CanPlacedObjectToPosition(PlaceAt(1, 0))) << "on the place just granted";
    checker.Initialize();
    EXPECT_EQ(checker.OccupiedPlaces().size(), 1u) << "a new list from the fixed objects";
}

TEST_F(PlacementTest, TriesPositionsUntilAFreeOneOrTellsThatNoneWasFree) {
    LoadPlacer(2);
    // (0.5, 0) is refused by the fixed box; (3, 0) is 3 away from it, so it is granted and
    // recorded for First.
    Placer().OnPlacedObject(GameObject::Find("First"));
    EXPECT_EQ(PositionOf("First"), Engine::Vector3(3, 0, 0));
    EXPECT_TRUE(Notes().empty());

    // First used both points, so the turn starts again at (0.5, 0), which the fixed box refuses.
    // First's own place then refuses (3, 0).
    Placer().OnPlacedObject(GameObject::Find("Second"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"not placed Second"}));
    EXPECT_EQ(PositionOf("Second"), Engine::Vector3(3, 0, 0)) << "left at the last position tried";
}

TEST_F(PlacementTest, NoAttemptsMeansNoPlaceAtOnceAndAnObjectWithoutShapeIsAnError) {
    LoadPlacer(0);
    // With no attempts the configurator is never asked, so First keeps its loaded position.
    Placer().OnPlacedObject(GameObject::Find("First"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"not placed First"}));
    EXPECT_EQ(PositionOf("First"), Engine::Vector3(9, 9, 0));

    Engine::Testing::LogCapture log;
    // The shape is checked before the attempts are counted, so this ends in an error even with a
    // count of 0.
    Placer().OnPlacedObject(GameObject::Create("Shapeless"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'Shapeless' has no shape bounds"), 1) << log.Dump();
}

}  // namespace
}  // namespace CoreFramework::SpawnerModule::PlacedObjects
