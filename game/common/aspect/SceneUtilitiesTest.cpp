/*
 * Checks the camera corners, the two parent setters and the sleep blocker against one small scene.
 * SetUp fixes the screen, registers the types the scene names and only then loads it, so the
 * components have already woken when a test body starts. The expected numbers follow from the
 * scene's positions and the 1000 x 500 screen.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/aspect/CameraBorders.h"
#include "game/common/aspect/ParentOfTargetParentSetter.h"
#include "game/common/aspect/ParentSetterByCollision.h"

namespace Curova::Utils {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Shelf has a scale of 2 and an offset, so moving something under it without recomputing its local
// placement would shift it. Item stands at (3, 3) + (1, 0) = (4, 3) in the world.
constexpr const char* kScene = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "transform": {"position": [1, 0, -10]},
     "components": [{"type": "Engine.Camera", "orthographicSize": 5}]},
    {"id": "shelf", "name": "Shelf", "transform": {"position": [10, 0], "scale": 2}},
    {"name": "Holder", "transform": {"position": [3, 3]}, "children": [
        {"name": "Item", "transform": {"position": [1, 0]}}]},
    {"name": "Basket", "transform": {"position": [-4, 1]}, "components": [{"type": "Engine.Physics2D.BoxCollider2D"}]},
    {"name": "Setters", "components": [
        {"type": "Curova.Utils.ParentOfTargetParentSetter", "_parentTransform": "#shelf"},
        {"type": "Curova.Utils.ParentSetterByCollision"},
        {"type": "Curova.Utils.ScreenSleepBlocker"}]}
]})";

class SceneUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1000, 500);
        Engine::Screen::SetSafeArea(Engine::Rect(100, 50, 800, 400));
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::RegisterCameraTypes(registry);
        AspectRatio::RegisterAspectTypes(registry);
        _world.LoadObjects(kScene);
        _setters = GameObject::Find("Setters");
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
    GameObject* _setters = nullptr;
};

// The orthographic size of 5 is half the view's height, and 1000 / 500 doubles it to a half width
// of 10; around a camera at x 1 this spans -9 to 11. One pixel is 0.02 units, so the safe area
// starts at -9 + 100 * 0.02 = -7 and ends at -9 + 900 * 0.02 = 9.
TEST_F(SceneUtilitiesTest, CameraBordersAreTheScreenAndSafeAreaCornersInTheWorld) {
    const AspectRatio::CameraBorders borders;
    const AspectRatio::CameraCorners& screen = borders.GetCameraRect();
    EXPECT_EQ(screen.LeftBottom, Vector2(-9, -5));
    EXPECT_EQ(screen.LeftTop, Vector2(-9, 5));
    EXPECT_EQ(screen.RightBottom, Vector2(11, -5));
    EXPECT_EQ(screen.RightTop, Vector2(11, 5));
    const AspectRatio::CameraCorners& safe = borders.GetSafeAreaRect();
    EXPECT_EQ(safe.LeftBottom, Vector2(-7, -4));
    EXPECT_EQ(safe.RightTop, Vector2(9, 4));
}

TEST_F(SceneUtilitiesTest, ReparentingKeepsTheWorldPlacement) {
    GameObject* item = GameObject::Find("Item");
    _setters->GetComponent<ParentOfTargetParentSetter>()->SetParent(item);
    EXPECT_EQ(GameObject::Find("Holder")->transform().parent(), &GameObject::Find("Shelf")->transform())
        << "the item's parent moves, not the item";
    EXPECT_EQ(item->transform().position(), Vector3(4, 3, 0));

    auto* byCollision = _setters->GetComponent<ParentSetterByCollision>();
    byCollision->SetParent(item);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << "nothing cached yet: " << _log.Dump();
    byCollision->CacheParent(GameObject::Find("Basket")->GetComponent<Engine::Physics2D::BoxCollider2D>());
    // Basket is at (-4, 1), so the item's local position has to become (8, 2) for it to stay at
    // (4, 3).
    byCollision->SetParent(item);
    EXPECT_EQ(item->transform().parent(), &GameObject::Find("Basket")->transform());
    EXPECT_EQ(item->transform().position(), Vector3(4, 3, 0));
}

// The body triggers nothing: the blocker acted when SetUp loaded the scene.
TEST_F(SceneUtilitiesTest, TheSleepBlockerKeepsTheScreenAwake) {
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

}  // namespace
}  // namespace Curova::Utils
