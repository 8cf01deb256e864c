/*
 * Checks the frame-by-frame easing of three drag helpers with a fixed frame time, so the expected
 * positions and angles can be worked out by hand. One scene holds an object for each helper, plus
 * a recorder that notes when the cart reaches its target. Short runs check the exact share covered
 * per step, and long runs let the motion settle before the end state is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/drag/OptimizedSmoothDisplacementWithTarget.h"
#include "game/common/drag/OptimizedSmoothUpwardDisplacement.h"
#include "game/common/drag/SmoothDragRotator.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::DragAndDrop {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// At 0.02 s a frame, speed 5 covers 0.1 of the remaining way per step and speed 25 covers 0.5.
constexpr float kFiftyFps = 0.02f;

class SmoothMotionTest : public Gameplay::Testing::SceneFixture {
protected:
    SmoothMotionTest() {
        RegisterDragTypes(Engine::TypeRegistry::Instance());
        // The balloon starts at depth 2, so its move to depth 0 shows, and the brush starts at 350
        // degrees, so a lean to 10 has to cross zero. The cart and the brush name themselves as
        // their target transforms.
        Load(R"({"objects": [)" + RecorderObject("reached") + R"(,
            {"name": "Balloon", "transform": {"position": [0, 0, 2]}, "components": [{"type": "Curova.DragAndDrop.OptimizedSmoothUpwardDisplacement"}]},
            {"id": "cart", "name": "Cart", "components": [{"type": "Curova.Common.OptimizedSmoothDisplacementWithTarget",
                "_targetTransform": "#cart", "_onTargetPositionReached": [{"target": "#reached/Tests.Framework.Recorder", "method": "Note"}]}]},
            {"id": "brush", "name": "Brush", "transform": {"rotation": 350}, "components": [{"type": "Curova.DragAndDrop.SmoothDragRotator",
                "_targetTransform": "#brush", "_minAngle": 10, "_maxAngle": -10, "_speed": 25}]}
        ]})");
    }
    static Engine::Transform& TransformOf(const char* name) { return GameObject::Find(name)->transform(); }
    template <class T>
    static T& On(const char* name) {
        return *GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(SmoothMotionTest, SpeedFiveAtFiftyFramesASecondCoversATenthOfTheWayEachStep) {
    On<Common::OptimizedSmoothDisplacementWithTarget>("Cart").BeginMove({10, 0});
    _world.Step(kFiftyFps);
    EXPECT_NEAR(TransformOf("Cart").position().x, 1, 1e-4f);
    _world.Step(kFiftyFps);
    // The second step covers a tenth of the 9 units left: 1 + 0.9 = 1.9.
    EXPECT_NEAR(TransformOf("Cart").position().x, 1.9f, 1e-4f);
}

TEST_F(SmoothMotionTest, TheReachedEventFiresOncePerTarget) {
    auto& cart = On<Common::OptimizedSmoothDisplacementWithTarget>("Cart");
    cart.BeginMove({1, 0});
    // After 200 steps 0.9^200 of the way is left, less than a billionth. The event is due long
    // before the run ends, so the later frames would show a repeat.
    _world.StepFrames(200, kFiftyFps);
    EXPECT_EQ(Notes().size(), 1u);
    cart.SetPosition({1, 0.5f});
    _world.StepFrames(200, kFiftyFps);
    EXPECT_EQ(Notes().size(), 2u) << "a new target, a new event";
    cart.StopMove();
    cart.SetPosition({5, 5});
    _world.StepFrames(10, kFiftyFps);
    EXPECT_EQ(TransformOf("Cart").position(), Vector3(1, 0.5f, 0)) << "SetPosition alone starts nothing";
}

TEST_F(SmoothMotionTest, TheUpwardDisplacementOnlyRisesAndNeverMovesSideways) {
    auto& balloon = On<OptimizedSmoothUpwardDisplacement>("Balloon");
    balloon.BeginMove({4, 4});
    _world.Step(kFiftyFps);
    EXPECT_EQ(TransformOf("Balloon").position(), Vector3(0, 0, 0)) << "BeginMove's argument is not the target";
    // -2 is below the balloon's y of 0, so the target stays where BeginMove put it.
    balloon.SetPosition({3, -2});
    _world.Step(kFiftyFps);
    EXPECT_EQ(TransformOf("Balloon").position(), Vector3(0, 0, 0)) << "downwards is ignored";
    balloon.SetPosition({3, 2});
    _world.Step(kFiftyFps);
    // A tenth of the way from 0 to 2.
    EXPECT_NEAR(TransformOf("Balloon").position().y, 0.2f, 1e-4f);
    EXPECT_EQ(TransformOf("Balloon").position().x, 0) << "at its x of the moment";
    balloon.StopMove();
    // _moving is false again, so this call makes the balloon's own position the target and drops
    // (0, 9).
    balloon.SetPosition({0, 9});
    _world.StepFrames(5, kFiftyFps);
    EXPECT_NEAR(TransformOf("Balloon").position().y, 0.2f, 1e-4f) << "no follow, no move";
}

TEST_F(SmoothMotionTest, TheDragRotatorLeansTheShortWayThroughZero) {
    auto& rotator = On<SmoothDragRotator>("Brush");
    // Must come before the move below, since it stores the position that Rotate measures from.
    rotator.BeginRotate();
    TransformOf("Brush").SetPosition({0.1f, 0, 0});
    rotator.Rotate();  // moved right by more than 1/20: the full minimum angle, 10
    std::vector<float> angles;
    for (int frame = 0; frame < 3; ++frame) {
        _world.Step(kFiftyFps);
        angles.push_back(TransformOf("Brush").eulerAngles().z);
    }
    // An angle next to 0 may read as just under 360, so such a reading is shifted by 360 before
    // the comparison.
    EXPECT_NEAR(angles[0] < 180 ? angles[0] : angles[0] - 360, 0, 1e-3f) << "350 -> 0, not back through 180";
    // Each frame halves the gap to 10: 350 is 20 short and goes to 0, then 5, then 7.5.
    EXPECT_NEAR(angles[1], 5, 1e-3f);
    EXPECT_NEAR(angles[2], 7.5f, 1e-3f);

    rotator.Rotate();  // no movement since: the target angle is 0
    // Forty halvings bring the remaining lean far below the tolerance of 0.001.
    _world.StepFrames(40, kFiftyFps);
    EXPECT_NEAR(TransformOf("Brush").eulerAngles().z, 0, 1e-3f);
    // A move of 1 to smaller x is well past 0.05, so the full -10 applies, which reads back as
    // 350.
    TransformOf("Brush").SetPosition({-0.9f, 0, 0});
    rotator.Rotate();  // moved left: the maximum angle, -10
    _world.StepFrames(40, kFiftyFps);
    EXPECT_NEAR(TransformOf("Brush").eulerAngles().z, 350, 1e-3f);
}

}  // namespace
}  // namespace Curova::DragAndDrop
