/*
 * Tests the components that place, turn or parent spawned items one at a time. Each test loads a
 * spawner from JSON, hands it fresh items and compares where they end up, mostly through Place.
 * Several configurators move on to their next value with each call, so the number and order of
 * calls decide the expected results, and Dispose is called to check what starts over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/ConfigureDefaultPositionSetter.h"
#include "gameplay/transform/ConfigureGridPositions.h"
#include "gameplay/transform/ConfigurePositionByDistance.h"
#include "gameplay/transform/ConfigurePositionByPoints.h"
#include "gameplay/transform/ConfigurePositionInBounds.h"
#include "gameplay/transform/ConfigureRotationByValues.h"
#include "gameplay/transform/ParentSetter.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;

// A spawner object holding one configurator, and items to configure.
class ConfiguratorsTest : public Gameplay::Testing::SceneFixture {
protected:
    ConfiguratorsTest() { RegisterTransformTypes(Engine::TypeRegistry::Instance()); }

    // Loads {"id": "spawner", ...} with `component`, under a parent at (10, 0) when `parented`.
    Engine::GameObject* LoadSpawner(const std::string& component) {
        // The spawner is the only root, hence the first. `component` may hold several components
        // joined by commas.
        return Load(R"({"objects": [{"id": "spawner", "name": "Spawner", "components": [)" + component +
                    "]}]}")[0];
    }
    // Has no parent, so its local and world positions are the same.
    Engine::GameObject* Item() { return Engine::GameObject::Create("Item"); }
    // The world positions of `count` items configured in turn.
    template <class Configurator>
    std::vector<Vector3> Place(Configurator& configurator, int count, Engine::Transform* parent = nullptr) {
        std::vector<Vector3> positions;
        for (int i = 0; i < count; ++i) {
            // The parent is set before the item is configured, because a local position only has a
            // meaning under it. A local point (1, 0, 0) under a parent at (10, 0, 0) is recorded
            // as (11, 0, 0).
            Engine::GameObject* item = Engine::GameObject::Create("Item", parent);
            configurator.ConfigurePosition(item);
            positions.push_back(item->transform().position());
        }
        return positions;
    }
};

TEST_F(ConfiguratorsTest, RotationsComeOncePerShuffledPass) {
    // Four values make a pass of four items; each pass must hand out each angle once, in whatever
    // order.
    auto* spawner =
        LoadSpawner(R"({"type": "CoreFramework.TransformModule.Rotations.ConfigureRotationByValues",
        "_rotationValues": [[0, 0, 0], [0, 0, 90], [0, 0, 180], [0, 0, 270]]})");
    auto* configurator = spawner->GetComponent<Rotations::ConfigureRotationByValues>();
    std::vector<std::vector<int>> passes;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> angles;
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* item = Item();
            configurator->ConfigurePosition(item);
            // Rounding comes before the remainder, so an angle read back as 359.9999 becomes 360
            // and then 0, the same as an exact 0.
            angles.push_back(static_cast<int>(std::lround(item->transform().eulerAngles().z)) % 360);
        }
        // Stored before the sort, since the check after the loop compares the order in which the
        // angles came.
        passes.push_back(angles);
        std::sort(angles.begin(), angles.end());
        EXPECT_EQ(angles, (std::vector<int>{0, 90, 180, 270})) << "pass " << pass;
    }
    // Under an even shuffle of 4 values, three equal orders in a row have a chance of 1 in 576.
    // The world's random is seeded, so the outcome doesn't vary between runs.
    EXPECT_TRUE(passes[0] != passes[1] || passes[1] != passes[2]) << "each pass is shuffled anew";

    // Uses up one value of a fourth pass. Without the Dispose, the next four items would take the
    // three left over and one from the pass after, which could repeat an angle.
    configurator->ConfigurePosition(Item());
    configurator->Dispose();  // a new pass from here
    std::vector<int> angles;
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* item = Item();
        configurator->ConfigurePosition(item);
        angles.push_back(static_cast<int>(std::lround(item->transform().eulerAngles().z)) % 360);
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<int>{0, 90, 180, 270}));
}

TEST_F(ConfiguratorsTest, ItemsAtEqualStepsStartOverAfterDispose) {
    auto* spawner = LoadSpawner(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigurePositionByDistance",
        "_beginPosition": [0, 0, 0], "_distancePosition": [2, 0, 0]})");
    auto* configurator = spawner->GetComponent<ConfigurePositionByDistance>();
    // Item n lies at the begin position plus n times the distance, so the third is at 2 x 2 = 4.
    EXPECT_EQ(Place(*configurator, 3), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
    configurator->Dispose();
    // Without the reset, the next item would continue at 6.
    EXPECT_EQ(Place(*configurator, 2), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}));
}

TEST_F(ConfiguratorsTest, PointsAreGivenInTurnAndShuffledOnRequest) {
    auto* spawner = LoadSpawner(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigurePositionByPoints",
        "_isLocal": true, "_positionPoints": [[1, 0, 0], [2, 0, 0], [3, 0, 0]]})");
    auto* configurator = spawner->GetComponent<ConfigurePositionByPoints>();
    auto* parent = Engine::GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    // Four items for three points: the last one shows the return to the first point.
    EXPECT_EQ(Place(*configurator, 4, &parent->transform()),
              (std::vector<Vector3>{{11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {11, 0, 0}}))
        << "local points, starting over after the last";
    configurator->Dispose();
    configurator->ShuffleListPositions();
    std::vector<Vector3> shuffled = Place(*configurator, 3, &parent->transform());
    // The shuffled order isn't fixed, so the positions are sorted by x before checking that each
    // point came once.
    std::sort(shuffled.begin(), shuffled.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_EQ(shuffled, (std::vector<Vector3>{{11, 0, 0}, {12, 0, 0}, {13, 0, 0}}));
}

TEST_F(ConfiguratorsTest, RandomPointsStayInTheBoxThatFollowsItsTarget) {
    // A fixed seed gives the same 400 points on each run, which the checks on the outer edges
    // below depend on.
    Engine::Random::InitState(7);
    const auto roots = Load(R"({"objects": [
        {"id": "target", "name": "Target", "transform": {"position": [1, 1]}},
        {"name": "Spawner", "components": [
          {"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigurePositionInBounds",
           "_targetTransform": "#target", "_size": [4, 2]}]}]})");
    // The roots come in document order: the target first, then the spawner.
    auto* configurator = roots[1]->GetComponent<ConfigurePositionInBounds>();
    // These start values lie outside any point the box can give, so the first point replaces them
    // all.
    float lowX = 100, highX = -100, lowY = 100, highY = -100;
    for (const Vector3 p : Place(*configurator, 400)) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
        EXPECT_EQ(p.z, 0);
    }
    // The box is centred on the target at (1, 1) and is 4 by 2, so x runs from -1 to 3 and y from
    // 0 to 2.
    EXPECT_GE(lowX, -1.f);
    EXPECT_LE(highX, 3.f);
    EXPECT_GE(lowY, 0.f);
    EXPECT_LE(highY, 2.f);
    // The outer 0.1 of a width of 4 is a fortieth of it. With evenly spread draws, 400 points
    // would all miss it about once in 25,000 tries.
    EXPECT_LT(lowX, -0.9f);
    EXPECT_GT(highX, 2.9f) << "the whole box is used";

    // The box is worked out from the target's current position, so it now spans x from -12 to -8.
    roots[0]->transform().SetPosition({-10, 0, 0});
    const Engine::Vector2 moved = configurator->GetRandomPositionInBounds();
    EXPECT_GE(moved.x, -12.f);
    EXPECT_LE(moved.x, -8.f);
}

TEST_F(ConfiguratorsTest, AGridPlacesItsChildrenCentredOnTheOrigin) {
    _content.Write("grid.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.GridData",
        "_rows": 2, "_columns": 3, "_cellSize": 1})");
    auto* spawner = LoadSpawner(
        R"({"type": "TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigureGridPositions",
        "_gridData": "grid.asset.json"})");
    auto* grid = spawner->GetComponent<
        ::TransformModule::PositionDisplacement::TransformPositionConfigurators::ConfigureGridPositions>();
    // Setup has to come before any ConfigurePosition, as it makes the cells ready and moves the
    // spawner. The cells span 2 by 1 units from the spawner's origin, so shifting it by half of
    // that, to (-1, -0.5), centres them on the world origin.
    grid->Setup();
    EXPECT_EQ(spawner->transform().position(), Vector3(-1, -0.5f, 0));
    std::vector<Vector3> cells;
    // Seven items for six cells: the columns fill first, then the rows, and the seventh item gets
    // the first cell again.
    for (int i = 0; i < 7; ++i) {
        // Items are children of the spawner, so their local positions are the plain cell positions
        // without its shift.
        Engine::GameObject* item = Engine::GameObject::Create("Item", &spawner->transform());
        grid->ConfigurePosition(item);
        cells.push_back(item->transform().localPosition());
    }
    EXPECT_EQ(cells, (std::vector<Vector3>{
                         {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 0, 0}}));

    grid->Dispose();
    // Capturing starts after Dispose, so the count covers only the call on the emptied grid.
    Engine::Testing::LogCapture log;
    Engine::GameObject* item = Item();
    item->transform().SetPosition({5, 5, 0});
    grid->ConfigurePosition(item);
    EXPECT_EQ(item->transform().position(), Vector3(5, 5, 0)) << "Setup must run again";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[ConfigureGridPositions] No cells"), 1);
}

TEST_F(ConfiguratorsTest, ConfiguratorsWithoutValuesConfigureNothingAndWarn) {
    // Without rows there are no cells, whatever the number of columns.
    _content.Write("empty.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.GridData",
        "_rows": 0, "_columns": 3, "_cellSize": 1})");
    const std::string ns =
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.";
    auto* spawner =
        LoadSpawner(R"({"type": "CoreFramework.TransformModule.Rotations.ConfigureRotationByValues"},
        {"type": ")" +
                    ns + R"(ConfigurePositionByPoints"},
        {"type": "TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigureGridPositions",
         "_gridData": "empty.asset.json"})");
    auto* grid = spawner->GetComponent<
        ::TransformModule::PositionDisplacement::TransformPositionConfigurators::ConfigureGridPositions>();
    // Runs before the capture starts, so that the three warnings counted below come from the three
    // ConfigurePosition calls alone.
    grid->Setup();
    Engine::Testing::LogCapture log;
    Engine::GameObject* item = Item();
    // The position and the angle are away from zero so that a configurator writing a default value
    // would show.
    item->transform().SetPosition({5, 5, 0});
    item->transform().SetEulerAngles({0, 0, 30});
    spawner->GetComponent<Rotations::ConfigureRotationByValues>()->ConfigurePosition(item);
    spawner->GetComponent<ConfigurePositionByPoints>()->ConfigurePosition(item);
    grid->ConfigurePosition(item);
    EXPECT_EQ(item->transform().position(), Vector3(5, 5, 0));
    EXPECT_NEAR(item->transform().eulerAngles().z, 30.f, 1e-3f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3) << log.Dump();
}

TEST_F(ConfiguratorsTest, TheDefaultSetterAndTheParentSetter) {
    const auto roots = Load(R"({"objects": [
        {"id": "tray", "name": "Tray", "transform": {"position": [0, -3]}},
        {"name": "Spawner", "components": [
          {"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigureDefaultPositionSetter",
           "_defaultPosition": [1, 2]},
          {"type": "CoreFramework.TransformModule.ParentSetterConfigure.ParentSetter", "_parentTransform": "#tray"}]}]})");
    auto* setter = roots[1]->GetComponent<ConfigureDefaultPositionSetter>();
    // The default position is given as x and y; the item gets z = 0.
    EXPECT_EQ(Place(*setter, 1), (std::vector<Vector3>{{1, 2, 0}}));
    // Each setter changes one axis and leaves the other alone; after both calls the position is
    // (4, -1).
    setter->SetDefaultPositionX(4);
    setter->SetDefaultPositionY(-1);
    EXPECT_EQ(Place(*setter, 1), (std::vector<Vector3>{{4, -1, 0}}));
    setter->Dispose();
    // Dispose sets the default to the origin, not back to the (1, 2) from the content.
    EXPECT_EQ(Place(*setter, 1), (std::vector<Vector3>{{0, 0, 0}}));

    Engine::GameObject* item = Item();
    // Set before the parent, to show that the item doesn't jump: under the tray at (0, -3) its
    // local position has to become (2, 5) for the world position to stay (2, 2).
    item->transform().SetPosition({2, 2, 0});
    roots[1]->GetComponent<ParentSetterConfigure::ParentSetter>()->SetParent(item);
    EXPECT_EQ(item->transform().parent(), &roots[0]->transform());
    EXPECT_THAT(item->transform().position(), IsNear(Vector3(2, 2, 0))) << "the world position stays";
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
