/*
 * Tests the motion components on a small scene built from JSON: a frog that jumps, a needle that
 * turns and a card that is moved, mirrored and rotated. Each test calls a component, steps the
 * world by fixed times and compares the transforms. Completion events go to a recorder, whose
 * entries Notes returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "game/common/motion/ClampedJumpData.h"
#include "game/common/motion/ClampedJumper.h"
#include "game/common/motion/ConfigureDefaultRotation.h"
#include "game/common/motion/ConfigurePositionByTransform.h"
#include "game/common/motion/MotionTypes.h"
#include "game/common/motion/RotationSetter.h"
#include "game/common/motion/RotatorToTarget.h"
#include "game/common/motion/SimpleJumper.h"
#include "game/common/motion/ToStartPositionMover.h"
#include "game/common/motion/TransformValueSwapper.h"
#include "game/common/motion/Vector2OffsetAdder.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Common {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Allows 0.001 on each axis, as tweened positions and angles carry rounding; what is shown with a
// failure to tell several checks apart.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class MotionTest : public Gameplay::Testing::SceneFixture {
protected:
    // The types are registered and the assets written before Load, because the scene refers to
    // both by name. gtest makes a new fixture for each test, so all of this runs again every time,
    // with the registry shared between them.
    MotionTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        RegisterMotionTypes(registry);
        // Heights for a camera of size 5: from 1 (starting at y 3 or above) to 3 (at y -3 or below).
        _content.Write("jump.asset.json", R"({"$type": "Curova.Common.Data.ClampedJumpData", "_referenceCameraSize": 5,
            "_minDistanceToPower": 1, "_minY": -3, "_maxY": 3, "_minPower": 1, "_maxPower": 3, "_duration": 1})");
        _content.Write("simple.asset.json", R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData",
            "_power": 2, "_duration": 0.4})");
        // No angle limits are set here or on the needle, so the limit of 30 the rotator test
        // expects comes from defaults.
        _content.Write("turn.asset.json", R"({"$type": "Curova.Common.Data.RotatorToTargetData", "_targetPosition": [0, 5, 0], "_speed": 50})");
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("done") + R"(,
            {"id": "frog", "name": "Frog", "transform": {"position": [0, -3]}, "components": [
              {"type": "Curova.Common.ClampedJumper", "_jumpTransform": "#frog", "_jumpData": "jump.asset.json",
               "_jumpCompleted": [{"target": "#done/Tests.Framework.Recorder", "method": "Note", "arg": "landed"}]},
              {"type": "Curova.Common.SimpleJumper", "_jumpTransform": "#frog", "_jumpData": "simple.asset.json", "_fixedDuration": true}]},
            {"id": "needle", "name": "Needle", "components": [
              {"type": "Curova.Common.RotatorToTarget", "_targetData": "turn.asset.json", "_selfTransform": "#needle"}]},
            {"id": "card", "name": "Card", "transform": {"position": [2, 1, 0]}, "components": [
              {"type": "Common.TransformValueSwapper", "_targetTransform": "#card", "_coordsToSwap": "XCoord"},
              {"type": "Curova.Common.ToStartPositionMover", "_selfTransform": "#card", "_durationMove": 0.5,
               "_onMoveCompleted": [{"target": "#done/Tests.Framework.Recorder", "method": "Note", "arg": "home"}]},
              {"type": "Curova.Common.Vector2OffsetAdder", "_offset": [1, -1]},
              {"type": "Curova.Common.RotationSetter", "_targetRotation": [0, 0, 45], "_isLocal": true, "_selfTransforms": ["#card"]},
              {"type": "Curova.Common.TransformModule.ConfigureDefaultRotation", "_defaultRotation": [0, 0, 30]},
              {"type": "Curova.Common.TransformModule.ConfigurePositionByTransform", "_selfTransform": "#card", "_targetTransform": "#frog"}]}
        ]})");
        // One frame passes before a test's own steps begin.
        _world.Step();
    }
    // The name has to be in the scene and the object has to carry a T, as the result is
    // dereferenced straight away.
    template <class T>
    static T& On(const char* name) {
        return *GameObject::Find(name)->GetComponent<T>();
    }
    static Engine::Transform& TransformOf(const char* name) { return GameObject::Find(name)->transform(); }

    // As a member it is built before the constructor's body runs, so it is already there while the
    // scene loads.
    Engine::Testing::LogCapture _log;
};

TEST_F(MotionTest, TheClampedJumpsHeightDependsOnItsStartAndTheCameraSize) {
    const auto& data = *Engine::Assets::Current().Load<Data::ClampedJumpData>("jump.asset.json");
    // The asset's heights hold for size 5, so size 10 doubles both the bounds and the powers: a
    // start at -6 is then the bottom and gives 3 x 2 = 6, and a start at 6 is the top and gives 1
    // x 2 = 2.
    struct Case {
        const char* name;
        Vector2 start, end;
        float cameraSize, power;
    } cases[] = {
        {"closer in x than the minimum: a slide", {0, -3}, {0.9f, 3}, 5, 0},
        {"from the bottom", {0, -3}, {4, 0}, 5, 3},
        {"from the top", {0, 3}, {4, 0}, 5, 1},
        {"half way", {0, 0}, {4, 0}, 5, 2},
        {"twice the camera: twice the height", {0, -6}, {4, 0}, 10, 6},
        {"twice the camera from its top", {0, 6}, {4, 0}, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(data.GetPower(c.start, c.end, c.cameraSize), c.power, 1e-4f);
    }
}

TEST_F(MotionTest, AClampedJumpLandsOnItsTargetInProportionToTheDistance) {
    // The asset leaves out _referenceDistance, so the default of 10 applies and the jump lasts 1 x
    // 5 / 10 = 0.5 s.
    On<ClampedJumper>("Frog").SetPosition({4, 0});  // 5 units: half of the reference distance
    float highest = -3;
    for (int frame = 0; frame < 24; ++frame) {
        _world.Step(0.02f);
        highest = std::max(highest, TransformOf("Frog").position().y);
    }
    // The straight way from y -3 ends at y 0, so a height above that can only come from the hop.
    EXPECT_GT(highest, 0.5f) << "a hop above the straight line";
    EXPECT_TRUE(Notes().empty()) << "not yet landed after 0.48 s";
    // 24 frames made 0.48 s; three more reach 0.54 s, past the end at 0.5 s with room for
    // rounding.
    _world.StepFrames(3, 0.02f);
    ExpectNear(TransformOf("Frog").position(), {4, 0, 0});
    EXPECT_EQ(Notes(), (std::vector<std::string>{"done landed"}));

    // This jump starts at (4, 0), where the last one landed, and its asset gives it 0.4 s, so 0.45
    // s is enough.
    On<SimpleJumper>("Frog").SetPosition({0, 0});
    _world.StepSeconds(0.45f);
    ExpectNear(TransformOf("Frog").position(), {0, 0, 0}, "the simple jump keeps its data's duration");
}

TEST_F(MotionTest, TheRotatorTurnsTowardsItsTargetWithinItsLimits) {
    EXPECT_FLOAT_EQ(On<RotatorToTarget>("Needle").WantedAngle(), 30) << "straight above asks 180, clamped to 30";
    // The test calls Rotate itself after each step; the needle has to stop at the limit and not go
    // on towards 180.
    for (int frame = 0; frame < 10; ++frame) {
        _world.Step(0.02f);
        On<RotatorToTarget>("Needle").Rotate();
    }
    EXPECT_NEAR(TransformOf("Needle").eulerAngles().z, 30, 1e-3f);
    On<RotatorToTarget>("Needle").SetNewTargetPosition(Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(On<RotatorToTarget>("Needle").WantedAngle(), 30) << "0 + 90 is clamped too";
}

TEST_F(MotionTest, TheSwapperMirrorsTheChosenAxesAndRestoresThem) {
    // The leading :: is needed: inside Curova::Common a plain Common would mean Curova::Common,
    // not the global namespace this type is in.
    auto& swapper = On<::Common::TransformValueSwapper>("Card");
    swapper.SwapTransformValue();
    EXPECT_EQ(TransformOf("Card").localPosition(), Vector3(-2, 1, 0));
    swapper.ResetValueToDefault();
    EXPECT_EQ(TransformOf("Card").localPosition(), Vector3(2, 1, 0));
}

TEST_F(MotionTest, TheStartMoverGlidesHomeAndStopsOnEnd) {
    // Home is (2, 1, 0), the card's place in the scene, so this move gives the mover a way to go.
    TransformOf("Card").SetLocalPosition({6, 6, 0});
    auto& mover = On<ToStartPositionMover>("Card");
    mover.Begin();
    _world.StepSeconds(0.2f);
    mover.End();
    const Vector3 stopped = TransformOf("Card").localPosition();
    // The glide takes 0.5 s and was ended after 0.2 s, so without End this wait would have brought
    // the card home.
    _world.StepSeconds(0.5f);
    EXPECT_EQ(TransformOf("Card").localPosition(), stopped) << "End stops the glide";
    mover.Begin();
    _world.StepSeconds(0.6f);
    ExpectNear(TransformOf("Card").localPosition(), {2, 1, 0});
    // A single entry shows that the glide cut short by End raised no completion.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"done home"}));
    TransformOf("Card").SetLocalPosition({9, 9, 0});
    mover.ResetToDefault();
    // Checked without a step in between: the reset acts at once, unlike Begin.
    EXPECT_EQ(TransformOf("Card").localPosition(), Vector3(2, 1, 0));
}

// The steps share one card and build on each other, so their order matters. The offset (1, -1)
// takes it from (2, 1) to (3, 0), and the frog it is then placed on has not jumped and is still at
// (0, -3).
TEST_F(MotionTest, SettersPlaceTurnAndShiftTheObjectsTheyAreGiven) {
    GameObject* card = GameObject::Find("Card");
    On<Vector2OffsetAdder>("Card").AddOffset(card);
    EXPECT_EQ(TransformOf("Card").position(), Vector3(3, 0, 0));
    On<TransformModule::ConfigurePositionByTransform>("Card").ConfigurePosition();
    EXPECT_EQ(TransformOf("Card").position(), Vector3(0, -3, 0)) << "placed where the frog is";

    auto& setter = On<RotationSetter>("Card");
    setter.SetRotation();
    EXPECT_NEAR(TransformOf("Card").localEulerAngles().z, 45, 1e-3f);
    setter.ResetToDefault();
    EXPECT_NEAR(TransformOf("Card").localEulerAngles().z, 0, 1e-3f);

    auto& configurator = On<TransformModule::ConfigureDefaultRotation>("Card");
    configurator.ConfigurePosition(card);
    EXPECT_NEAR(TransformOf("Card").eulerAngles().z, 30, 1e-3f);
    // Dispose only changes the stored angles; the card keeps its 30 degrees until it is configured
    // again.
    configurator.Dispose();
    configurator.ConfigurePosition(card);
    EXPECT_NEAR(TransformOf("Card").eulerAngles().z, 0, 1e-3f) << "after Dispose the default is zero";
    // Placed last so that it covers the loading of the scene and all the calls above.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Common
