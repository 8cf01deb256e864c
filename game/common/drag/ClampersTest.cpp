/*
 * Checks how dragged objects are kept within limits and how a drag offset is applied and undone.
 * One JSON scene holds the zones, clampers, rail and offset setter, and the fixture loads it anew
 * for each test. Most tests fetch a component by its object's name, feed it a position and compare
 * the answer or the resulting transform. The expected numbers follow from the positions and sizes
 * in that scene, so a change there means working them out again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/common/drag/CameraDragZoneBounds.h"
#include "game/common/drag/DragAndDropConstants.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/drag/DraggableOffsetSetter.h"
#include "game/common/drag/InDragZonePositionClamper.h"
#include "game/common/drag/LocalXAxisClamper.h"
#include "game/common/drag/OffsetType.h"
#include "game/common/drag/SequentialVector2Transferor.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::DragAndDrop {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// A zone of extents (4, 2) around its parent at (1, 0); a tool with a box of extents (1, 0.5)
// clamped into it; a second clamper whose box (extents 6 x 1) is wider than the zone.
constexpr const char* kScene = R"({"objects": [
    {"id": "zoneParent", "name": "ZoneParent", "transform": {"position": [1, 0]}},
    {"id": "zone", "name": "Zone", "components": [
        {"type": "Curova.DragAndDrop.DragZones.BaseDragZoneBounds", "_parentZoneBounds": "#zoneParent",
         "_dragZoneBounds": {"center": [0, 0, 0], "size": [8, 4, 0]}},
        {"type": "Curova.DragAndDrop.DragZones.DragZoneBounds", "_dragZoneBounds": "#zone/Curova.DragAndDrop.DragZones.BaseDragZoneBounds"}]},
    {"id": "tool", "name": "Tool", "components": [
        {"type": "CoreFramework.TransformModule.PositionDisplacement.OptimizedSmoothDisplacement"},
        {"type": "Curova.DragAndDrop.InDragZonePositionClamper", "_targetTransform": "#tool",
         "_displacement": "#tool/CoreFramework.TransformModule.PositionDisplacement.OptimizedSmoothDisplacement",
         "_boundSize": {"center": [0, 0, 0], "size": [2, 1, 0]}, "_dragZone": "#zone/Curova.DragAndDrop.DragZones.DragZoneBounds"}]},
    {"id": "wide", "name": "Wide", "components": [
        {"type": "Curova.DragAndDrop.InDragZonePositionClamper", "_targetTransform": "#wide",
         "_boundSize": {"center": [0, 0, 0], "size": [12, 2, 0]}, "_dragZone": "#zone/Curova.DragAndDrop.DragZones.DragZoneBounds"}]},
    {"id": "loose", "name": "Loose", "components": [
        {"type": "Curova.DragAndDrop.InDragZonePositionClamper", "_targetTransform": "#loose"},
        {"type": "Curova.Common.SequentialVector2Transferor", "_transferorsList": ["#loose/Curova.DragAndDrop.InDragZonePositionClamper"]}]},
    {"name": "RailParent", "transform": {"position": [10, 0]}, "children": [
        {"name": "Rail", "transform": {"position": [0, 1]}, "components": [
            {"type": "Curova.DragAndDrop.LocalXAxisClamper", "_forbidNegative": true, "_minPosition": -5, "_maxPosition": 5}]}]},
    {"id": "held", "name": "Held", "components": [
        {"type": "Engine.Physics2D.BoxCollider2D", "_offset": [0.25, 0]},
        {"type": "Curova.DragAndDrop.InDragZonePositionClamper", "_targetTransform": "#held", "_offset": [0.5, 0.5]},
        {"type": "DragOffsetSystem.Core.DraggableOffsetSetter", "_targetTransform": "#picture", "_offsetMultiplier": 0.5,
         "_collider2D": "#held/Engine.Physics2D.BoxCollider2D", "_positionClamper": "#held/Curova.DragAndDrop.InDragZonePositionClamper",
         "_dragFilter": "#held/CoreFramework.FiltersModule.DefaultFilter", "_offsetSide": "Up"},
        {"type": "CoreFramework.FiltersModule.DefaultFilter"}],
     "children": [{"id": "picture", "name": "Picture"}]}
]})";

// Registers the types, loads the scene and runs one world step before each test body.
class ClampersTest : public Gameplay::Testing::SceneFixture {
protected:
    ClampersTest() {
        // The scene names its components by type string, so the registrations come before Load.
        Engine::Physics2D::RegisterPhysicsTypes(Engine::TypeRegistry::Instance());
        Gameplay::RegisterGameplayTypes(Engine::TypeRegistry::Instance());
        RegisterDragTypes(Engine::TypeRegistry::Instance());
        // Inserts the pointer objects, followed by a comma, right after the opening bracket of the
        // object list. The search takes the first bracket that ends a line, so the scene text must
        // keep its list opening that way.
        Load(std::string(kScene).replace(std::string(kScene).find("[\n") + 1, 0, PointerSceneObjects() + ","));
        _world.Step();
    }
    template <class T>
    static T& On(const char* name) {
        // Neither the object nor the component is checked, so the name must exist in the scene and
        // carry a T.
        return *GameObject::Find(name)->GetComponent<T>();
    }
};

// The wider-box rows fix the order of the comparisons: x 1 is below the minimum 3 and also above
// the maximum -1, and the answer 3 shows that the minimum is tested first. The row "left and
// above" shows that each axis is limited separately.
TEST_F(ClampersTest, AClamperKeepsTheObjectsBoxInsideTheZoneAxisByAxis) {
    // The zone spans x -3..5 and y -2..2; the tool's box shrinks it to x -2..4, y -1.5..1.5.
    struct Case {
        const char* name;
        const char* clamper;
        Vector2 in, out;
    } cases[] = {
        {"inside passes", "Tool", {1, 1}, {1, 1}},
        {"on the edge passes", "Tool", {4, -1.5f}, {4, -1.5f}},
        {"left and above", "Tool", {-9, 9}, {-2, 1.5f}},
        {"right only", "Tool", {7, 0.5f}, {4, 0.5f}},
        // Its limits cross: minimum x 3, maximum x -1.
        {"wider box: not below the minimum pins to the maximum", "Wide", {4, 0}, {-1, 0}},
        {"wider box: below the minimum", "Wide", {1, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(On<InDragZonePositionClamper>(c.clamper).Transfer(c.in), c.out);
    }
}

// At scale 2 the margin (1, 0.5) becomes (2, 1), so the upper corner (5, 2) of the zone shrinks to
// (3, 1). Moving the parent by (1, 1) shifts the corner to (6, 3) and the answer to (4, 2), which
// holds only if neither scale nor zone is cached.
TEST_F(ClampersTest, TheMarginGrowsWithTheWorldScaleAndTheZoneFollowsItsParent) {
    GameObject::Find("Tool")->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(On<InDragZonePositionClamper>("Tool").Transfer({9, 9}), Vector2(3, 1)) << "twice the margin";
    GameObject::Find("ZoneParent")->transform().SetPosition({2, 1, 0});
    EXPECT_EQ(On<InDragZonePositionClamper>("Tool").Transfer({9, 9}), Vector2(4, 2)) << "read on each request";
}

// The clamper does not have to place the object itself: it limits x 20 to 4 and hands that to the
// displacement, which moves the tool over the following frames.
TEST_F(ClampersTest, SetPositionGivesTheSmoothDisplacementItsClampedTarget) {
    auto& displacement = On<CoreFramework::TransformModule::PositionDisplacement::OptimizedSmoothDisplacement>("Tool");
    displacement.BeginMove({0, 0});
    On<InDragZonePositionClamper>("Tool").SetPosition({20, 0});
    // The movement approaches its target gradually, so the test allows many frames and compares
    // with a tolerance.
    _world.StepFrames(300);
    EXPECT_NEAR(GameObject::Find("Tool")->transform().position().x, 4, 1e-3f);
}

// The object "Loose" has a clamper with no _dragZone, and a chain whose only member is that
// clamper.
TEST_F(ClampersTest, WithoutAZoneTheClamperHasNoAnswerAndTheChainKeepsItsInput) {
    EXPECT_TRUE(DragAndDropConstants::IsOutOfBounds(On<InDragZonePositionClamper>("Loose").Transfer({1, 2})));
    // The chain must recognise the out-of-bounds value and skip it; passing it on would send the
    // object to (999, 999).
    EXPECT_EQ(On<Common::SequentialVector2Transferor>("Loose").Transfer({1, 2}), Vector2(1, 2));
}

TEST_F(ClampersTest, ACameraZoneWithAnOffsetIsNarrowerByHalfOfItOnEachSide) {
    // Camera size 5 on a 16:9 screen: the view is 17.78 x 10 units around (0, 0).
    auto& zone = *GameObject::Find("Zone")->AddComponent<DragZones::CameraDragZoneBounds>();
    // The offset is taken from the full width, so 1 here costs half a unit on each side, while the
    // height stays whole.
    zone.ChangeOffset({1, 0});
    const Engine::Bounds bounds = zone.GetDragZoneBounds();
    // Height 10 times 16/9 is 17.78; half of that is 8.89, less 0.5 gives 8.39.
    EXPECT_NEAR(bounds.extents.x, 10.f * 16 / 9 / 2 - 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 5, 1e-4f);
    EXPECT_EQ(bounds.extents.z, 0);
    // The centre keeps the camera's own depth of -10, although the zone has no thickness.
    EXPECT_EQ(bounds.center, Engine::Vector3(0, 0, -10));
}

// The rail's parent stands at x 10, so world x 12 is local x 2. The world y of 7 must leave the
// local height at 1.
TEST_F(ClampersTest, TheLocalXRatchetNeverMovesBackAndKeepsItsHeight) {
    auto& rail = On<LocalXAxisClamper>("Rail");
    Engine::Transform& railTransform = *GameObject::Find("RailParent")->transform().Find("Rail");
    rail.SetPosition({12, 7});
    EXPECT_EQ(railTransform.localPosition(), Engine::Vector3(2, 1, 0));
    // World 11 is local 1: within the limits -5 and 5, yet behind the 2 already reached, so
    // _forbidNegative rejects it.
    rail.SetPosition({11, 7});
    EXPECT_EQ(railTransform.localPosition(), Engine::Vector3(2, 1, 0)) << "x 1 is refused after x 2";
    // World 30 is local 20, which is cut to _maxPosition rather than refused.
    rail.SetPosition({30, 0});
    EXPECT_EQ(railTransform.localPosition(), Engine::Vector3(5, 1, 0)) << "the upper limit";
}

// With side Up and multiplier 0.5, the picture goes to (0, 1) x 0.5 = (0, 0.5), while clamper and
// collider take the unmultiplied (0, 1). Their scene values, (0.5, 0.5) and (0.25, 0), differ from
// it and from each other, so a wrong restore would show.
TEST_F(ClampersTest, TheDragOffsetShiftsThePictureAndSetsTheRawDirectionOnClamperAndCollider) {
    auto& setter = On<DragOffsetSystem::Core::DraggableOffsetSetter>("Held");
    Engine::Transform& picture = *GameObject::Find("Held")->transform().Find("Picture");
    setter.Begin({});
    // Gives the picture's glide time to finish before its position is compared.
    _world.StepSeconds(0.3f);
    EXPECT_EQ(picture.localPosition(), Engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(On<InDragZonePositionClamper>("Held").Offset(), Vector2(0, 1));
    EXPECT_EQ(On<Engine::Physics2D::BoxCollider2D>("Held").offset(), Vector2(0, 1));
    setter.Dragging({});
    // While the filter is open, Dragging leaves the drag running.
    EXPECT_TRUE(setter.IsDragging());

    On<CoreFramework::FiltersModule::DefaultFilter>("Held").SetState(false);
    // The closed filter is followed by another Dragging call, and the end of the offset is checked
    // after it; no explicit end call is made.
    setter.Dragging({});
    _world.StepSeconds(0.3f);
    EXPECT_FALSE(setter.IsDragging()) << "a closed filter ends the offset";
    EXPECT_EQ(picture.localPosition(), Engine::Vector3(0, 0, 0));
    // The clamper and the collider must return to the offsets they had before Begin, not to zero.
    EXPECT_EQ(On<InDragZonePositionClamper>("Held").Offset(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(On<Engine::Physics2D::BoxCollider2D>("Held").offset(), Vector2(0.25f, 0));
}

TEST_F(ClampersTest, EveryDirectionHasItsVectorAndAnUnknownOneIsAnError) {
    using DragOffsetSystem::Enums::OffsetType;
    using DragOffsetSystem::Extentions::OffsetTypeExtentions;
    // Indexed by the enum's numeric value, going clockwise from up, so reordering OffsetType
    // breaks the match. Diagonals are not normalised: (1, 1) is longer than (1, 0).
    const Vector2 expected[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (int value = 0; value < 8; ++value) {
        EXPECT_EQ(OffsetTypeExtentions::ToVector2(static_cast<OffsetType>(value)), expected[value]) << value;
    }
    // 8 is the first value past the table; it must throw rather than yield some default direction.
    EXPECT_THROW(OffsetTypeExtentions::ToVector2(static_cast<OffsetType>(8)), std::out_of_range);
}

}  // namespace
}  // namespace Curova::DragAndDrop
