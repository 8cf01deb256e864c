/*
 * Loads a wheel with a rotator from JSON, steps the world's time and checks the angles reached and
 * the events raised. A recorder object notes each _rotated event, so Notes shows how many
 * sequences ran to their end. One test covers a full run and then a reset in the middle of a
 * second run.
 */
#include "gameplay/transform/SequencedRotator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::Rotations {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;
using Strings = std::vector<std::string>;

class SequencedRotatorTest : public Gameplay::Testing::SceneFixture {
protected:
    SequencedRotatorTest() {
        // The types are registered before a test loads content that names them.
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        // The rotations in the sequence take the tween engine's default ease.
        Engine::Tween::TweenEngine::Current().SetDefaultEase(Engine::Tween::Ease::Linear);
    }
};

TEST_F(SequencedRotatorTest, TurnsThroughTheAnglesTheShortWayAndResets) {
    // Two vectors in 2 seconds make two turns of 1 second each, which sets the times stepped
    // below.
    _content.Write("turns.asset.json", R"({"$type": "CoreFramework.TransformModule.Datas.SequenceData",
        "_duration": 2, "_vector3values": [[0, 0, 90], [0, 0, 350]], "_easeType": "Linear", "_isRelative": true})");
    const auto roots = Load(R"({"objects": [)" + RecorderObject("rotated") + R"(,
        {"id": "wheel", "name": "Wheel", "transform": {"rotation": 10}, "components": [
          {"type": "CoreFramework.TransformModule.Rotations.SequencedRotator", "_sequenceData": "turns.asset.json",
           "_selfTransform": "#wheel", "_rotated": [{"target": "#rotated/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
    // The wheel is listed after the recorder, so it is the last root.
    auto& wheel = roots.back()->transform();
    auto* rotator = roots.back()->GetComponent<SequencedRotator>();
    rotator->BeginRotate();
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_THAT(wheel.localEulerAngles(), IsNear(Vector3(0, 0, 90))) << "IsRelative is not used";
    _world.StepSeconds(0.5f, 0.05f);
    // From 90 to 350 the short way is -100 degrees, so half the turn is -50 and leaves 40.
    EXPECT_NEAR(wheel.localEulerAngles().z, 40.f, 0.5f) << "from 90 down to -10, the short way";
    _world.StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(wheel.localEulerAngles().z, 350.f, 1e-3f);
    EXPECT_EQ(Notes(), Strings{"rotated"});

    // The second run is cut off after 0.5 seconds, inside its first turn.
    rotator->BeginRotate();
    _world.StepSeconds(0.5f, 0.05f);
    rotator->ResetToDefault();
    EXPECT_THAT(wheel.localEulerAngles(), IsNear(Vector3(0, 0, 10)));
    // Two more seconds would cover the whole sequence, so an unchanged angle and a single note
    // show that the reset killed it without its event.
    _world.StepSeconds(2.f, 0.05f);
    EXPECT_THAT(wheel.localEulerAngles(), IsNear(Vector3(0, 0, 10)));
    EXPECT_EQ(Notes(), Strings{"rotated"});
}

}  // namespace
}  // namespace CoreFramework::TransformModule::Rotations
