/*
 * Taps objects through injected touches and checks how the shell's tap receivers react. A single
 * JSON scene holds a camera, an event system and the tapped objects with their colliders, and
 * SetUp loads it afresh for each test once the types it names are registered. Tap turns a world
 * point into a screen point and plays a press and a release, so a test exercises the path from
 * input to component instead of calling the component. Each tap also advances the world by two
 * frames, which counts towards the timings.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/shell/MenuInteractableCooler.h"
#include "game/shell/ShellTypes.h"

namespace Curova::Shell {
namespace {

// The tap receivers of the shell on objects with colliders, tapped through the event system: a
// decoration on the left half of the screen (world x < 0), two lamps and their switch on the right.
constexpr const char* kScene = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Engine.Camera"}]},
    {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
    {"id": "bird", "name": "Bird", "transform": {"position": [-4, 0]}, "components": [
        {"type": "Engine.Physics2D.BoxCollider2D", "_size": [2, 2]},
        {"type": "Engine.Animation.Animator", "_controller": "animators/Bird.json"},
        {"type": "Curova.Menu.MenuInteractableCooler", "_animationTrigger": "Wave", "_animator": "#bird",
         "_animationClip": "animators/Wave.clip.json"}]},
    {"id": "on", "name": "LampOn"},
    {"id": "off", "name": "LampOff", "active": false},
    {"id": "other", "name": "Other"},
    {"name": "Switch", "transform": {"position": [4, 0]}, "components": [
        {"type": "Engine.Physics2D.BoxCollider2D", "_size": [2, 2]},
        {"type": "Curova.Common.ObjectsByClickToggler", "_firstObject": "#on", "_secondObject": "#off"}]},
    {"name": "SameStateSwitch", "transform": {"position": [4, 3]}, "components": [
        {"type": "Engine.Physics2D.BoxCollider2D", "_size": [2, 2]},
        {"type": "Curova.Common.ObjectsByClickToggler", "_firstObject": "#on", "_secondObject": "#other"}]}
]})";

class TapComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::RegisterCameraTypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::Animation::RegisterAnimationTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterShellTypes(registry);
        _content.Write("animators/Wave.clip.json", R"({"length": 0.5})");
        // The parameter's name must match the cooler's _animationTrigger. The "Wave" state plays
        // the same 0.5 s clip that the cooler times, and returns to "Idle" at its end, so both are
        // done at about the same moment.
        _content.Write("animators/Bird.json", R"({"parameters": [{"name": "Wave", "type": "Trigger"}],
            "layers": [{"name": "Base", "states": [
                {"name": "Idle", "transitions": [{"to": "Wave", "conditions": [{"parameter": "Wave", "mode": "If"}]}]},
                {"name": "Wave", "clip": "animators/Wave.clip.json", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})");
        _world.LoadObjects(kScene);
        _world.Step();
    }

    // A tap at a world point (the camera shows 10 units of height over 1080 pixels).
    void Tap(Engine::Vector2 world) {
        // With 10 units over 1080 pixels a unit is 108 pixels, so a point at y = 3 lies 324 pixels
        // from the middle of the screen.
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        // Press and release share the touch id 1 and fall in separate frames, so the event system
        // sees a finger go down and then come up.
        Engine::InputInjector::BeginTouch(1, {screen.x, screen.y});
        _world.Step();
        Engine::InputInjector::EndTouch(1, {screen.x, screen.y});
        _world.Step();
    }

    Engine::Testing::TestWorld _world;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::LogCapture _log;
};

TEST_F(TapComponentsTest, TheCoolerIgnoresTapsUntilItsClipHasPlayed) {
    Engine::GameObject* bird = Engine::GameObject::Find("Bird");
    auto* cooler = bird->GetComponent<Menu::MenuInteractableCooler>();
    auto* animator = bird->GetComponent<Engine::Animation::Animator>();

    Tap({-4, 0});
    EXPECT_TRUE(cooler->isPlaying());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave")) << "the trigger was fired";
    _world.StepSeconds(0.2f);
    Tap({-4, 0});  // during the clip: ignored, not queued
    // 0.2 s, the second tap's two frames and 0.3 s add up to just over the clip's 0.5 s. Had the
    // second tap restarted the wait, only about 0.3 s of it would have passed and isPlaying would
    // still be true.
    _world.StepSeconds(0.3f);
    EXPECT_FALSE(cooler->isPlaying()) << "taps count again once the clip's length has passed";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the ignored tap left no trigger";

    Tap({-4, 0});
    EXPECT_TRUE(cooler->isPlaying());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(TapComponentsTest, TheTogglerInvertsEachObjectFromItsOwnState) {
    Engine::GameObject* on = Engine::GameObject::Find("LampOn");
    // The lamp starts inactive and is taken by its place among the root objects: camera 0, event
    // system 1, bird 2, LampOn 3, LampOff 4. The assertion on its name catches a change of order
    // in kScene.
    Engine::GameObject* off = Engine::World::Current().activeScene().GetRootGameObjects()[4];
    Engine::GameObject* other = Engine::GameObject::Find("Other");
    ASSERT_EQ(off->name(), "LampOff");

    Tap({4, 0});
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf()) << "opposite states swap";
    Tap({4, 0});
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    // This switch covers y from 2 to 4 and the other one from -1 to 1, so the tap reaches only
    // this one. LampOn belongs to both; the two taps before have brought it back to active, the
    // same state as Other.
    Tap({4, 3});
    EXPECT_FALSE(on->activeSelf()) << "two objects in the same state both flip";
    EXPECT_FALSE(other->activeSelf());
}

}  // namespace
}  // namespace Curova::Shell
