/*
 * Loads one scene with the scalers and setters on a single object, steps the world in 0.05 s
 * frames and compares scales, camera size and recorded events. Completion events are wired to
 * recorder objects, so Notes() shows both that an event came and how often. The setters are
 * checked with no step in between, as they act within the call. The last test loads a second scene
 * to follow calls made through an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/BounceScaler.h"
#include "gameplay/transform/CameraSizeScaler.h"
#include "gameplay/transform/CameraSizeSetter.h"
#include "gameplay/transform/ScaleSetter.h"
#include "gameplay/transform/SimpleJump.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::Scaling {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;
using Strings = std::vector<std::string>;

// A main camera of size 5, a spray (scale 2) with a bounce scaler through (1.2, 0.8) and (1, 1) in
// 0.5 s (linear, once) and the camera scalers (to size 3, over 1 s); events note "bounced" and
// "zoomed".
class ScalersTest : public Gameplay::Testing::SceneFixture {
protected:
    // The types and the asset come before Load, since the scene refers to both by name.
    ScalersTest() {
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        _content.Write("bounce.asset.json",
                       R"({"$type": "CoreFramework.TransformModule.Scaling.Datas.ScaleData",
            "_scales": [[1.2, 0.8], [1, 1]], "_duration": 0.5, "_easeType": "Linear"})");
        const auto roots = Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("bounced") +
                                "," + RecorderObject("zoomed") + R"(,
            {"id": "spray", "name": "Spray", "transform": {"scale": 2}, "components": [
              {"type": "CoreFramework.TransformModule.Scaling.BounceScaler", "_selfTransform": "#spray",
               "_scaleData": "bounce.asset.json",
               "_onScaleComplete": [{"target": "#bounced/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": "CoreFramework.TransformModule.Scaling.CameraSizeScaler", "_targetSize": 3,
               "_scaleCompleted": [{"target": "#zoomed/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": "CoreFramework.TransformModule.Scaling.CameraSizeSetter", "_targetSize": 8},
              {"type": "CoreFramework.TransformModule.Scaling.ScaleSetter", "_scale": [3, 4, 5]}]}]})");
        // The spray is listed last in the scene, so it is the last root.
        _spray = roots.back();
    }
    Vector3 Scale() const { return _spray->transform().localScale(); }
    float CameraSize() const { return Engine::Camera::main()->orthographicSize(); }

    Engine::GameObject* _spray = nullptr;
};

// Two scales share 0.5 s, so each tween takes 0.25 s, or five frames of 0.05 s: the first check
// falls at the end of the first tween, the second at the end of the bounce.
TEST_F(ScalersTest, ABounceIsOneScaleTweenPerScaleThenItsEvent) {
    auto* scaler = _spray->GetComponent<BounceScaler>();
    scaler->SetScale();
    _world.StepSeconds(0.25f, 0.05f);
    EXPECT_THAT(Scale(), IsNear(Vector3(1.2f, 0.8f, 0))) << "the z scale is always 0";
    EXPECT_TRUE(Notes().empty());
    _world.StepSeconds(0.25f, 0.05f);
    EXPECT_THAT(Scale(), IsNear(Vector3(1, 1, 0)));
    EXPECT_EQ(Notes(), Strings{"bounced"});
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_EQ(Notes(), Strings{"bounced"}) << "once";
}

// Cuts a running bounce short in three ways: a second SetScale, ResetToDefault and EndScaling.
// After the last two, no tween may go on writing the scale.
TEST_F(ScalersTest, ResettingABounceStopsItAndRestoresTheScale) {
    auto* scaler = _spray->GetComponent<BounceScaler>();
    scaler->SetScale();
    _world.StepSeconds(0.1f, 0.05f);
    scaler->SetScale();  // starts over without the first one's event
    _world.StepSeconds(0.1f, 0.05f);
    scaler->ResetToDefault();
    EXPECT_EQ(Scale(), Vector3(2, 2, 0));
    // A whole second is longer than the 0.5 s bounce, so a tween that outlived the reset would
    // show in the scale and in the notes.
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_EQ(Scale(), Vector3(2, 2, 0));
    EXPECT_TRUE(Notes().empty());
    scaler->SetScale();
    _world.StepSeconds(0.1f, 0.05f);
    scaler->EndScaling();
    // EndScaling leaves the scale part way, so the value is read after the stop and compared with
    // itself later.
    const Vector3 stopped = Scale();
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_EQ(Scale(), stopped);
}

// The size goes from 5 to 3 in 1 s; at half time only the range between them is checked, so the
// exact ease curve does not matter.
TEST_F(ScalersTest, TheCameraZoomsSmoothlyOrAtOnce) {
    auto* scaler = _spray->GetComponent<CameraSizeScaler>();
    scaler->SetScale();
    _world.StepSeconds(0.5f, 0.05f);
    EXPECT_GT(CameraSize(), 3.f);
    EXPECT_LT(CameraSize(), 5.f);
    _world.StepSeconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(CameraSize(), 3.f);
    EXPECT_EQ(Notes(), Strings{"zoomed"});
    scaler->ResetToDefault();
    EXPECT_FLOAT_EQ(CameraSize(), 5.f);

    // The scaler's reset has put the size back to 5, which gives the setter a known start to
    // return to from 8.
    auto* setter = _spray->GetComponent<CameraSizeSetter>();
    setter->SetScale();
    EXPECT_FLOAT_EQ(CameraSize(), 8.f);
    setter->ResetToDefault();
    EXPECT_FLOAT_EQ(CameraSize(), 5.f);
}

TEST_F(ScalersTest, AScaleSetterScalesTheObjectOrTransformItIsGiven) {
    auto* setter = _spray->GetComponent<ScaleSetter>();
    auto* other = Engine::GameObject::Create("Other");
    setter->SetScale(other);
    EXPECT_EQ(other->transform().localScale(), Vector3(3, 4, 5));
    setter->SetScale(&_spray->transform());
    EXPECT_EQ(Scale(), Vector3(3, 4, 5));
    setter->SetScale(static_cast<Engine::GameObject*>(nullptr));  // none: nothing
}

// The jump's start event carries two calls of SetScale: one with an object, one with a transform.
TEST_F(ScalersTest, AnEditorEventReachesTheScaleSetterOverloadOfItsConstant) {
    // Only the type is given, as the test looks at the start event and not at the path of the
    // jump.
    _content.Write("hop.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData"})");
    const std::string setter = "#tailor/CoreFramework.TransformModule.Scaling.ScaleSetter";
    // The args differ in kind: "#hat" names an object, "#boot/Engine.Transform" a component of
    // one, and that decides which SetScale is called. Hat and boot come first, as roots[0] and
    // roots[1].
    const auto roots = Load(R"({"objects": [
        {"id": "hat", "name": "Hat"}, {"id": "boot", "name": "Boot"},
        {"id": "tailor", "name": "Tailor", "components": [
          {"type": "CoreFramework.TransformModule.Scaling.ScaleSetter", "_scale": [2, 2, 1]},
          {"type": "TransformModule.PositionDisplacement.SimpleJump", "_jumpData": "hop.asset.json", "_jumpBegan": [
            {"target": ")" + setter +
                            R"(", "method": "SetScale", "arg": "#hat"},
            {"target": ")" + setter +
                            R"(", "method": "SetScale", "arg": "#boot/Engine.Transform"}]}]}]})");
    roots[2]->GetComponent<::TransformModule::PositionDisplacement::SimpleJump>()->Jump();
    // No frame is stepped after Jump, so the event has to be raised within the call itself.
    EXPECT_EQ(roots[0]->transform().localScale(), Vector3(2, 2, 1)) << "SetScale(GameObject)";
    EXPECT_EQ(roots[1]->transform().localScale(), Vector3(2, 2, 1)) << "SetScale(Transform)";
}

}  // namespace
}  // namespace CoreFramework::TransformModule::Scaling
