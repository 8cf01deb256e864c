/*
 * Drives the game's real tray prefab with injected touches and checks where the tool ends up, how
 * it is scaled and turned, and whether its collider is on. The fixture builds the scene once per
 * test. Each test then injects a touch, steps the world so the input is processed, and waits some
 * simulated seconds for the motion to settle before it measures. Signals on the shared Bus run
 * both ways: one test dispatches the forced return, and the fixture counts the tray's hide
 * requests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "framework/signals/Bus.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/TrayChannel.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/motion/CameraFocuser.h"
#include "game/common/motion/MotionTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::DragAndDrop {
namespace {

using Engine::InputInjector;
using Engine::Vector2;
using Engine::Vector3;
using Quen::SimpleIoC::Modules::Signals::Bus;

// Base classes are constructed in the order they are listed, so putting this one first brings up
// the platform and reads the content root before SceneFixture's constructor runs.
struct PlatformFirst {
    Engine::SdlPlatform platform;
    std::filesystem::path gameContent = Engine::Assets::ContentRoot();
};

// The game's tray prefab on a 4:3 tablet screen (a low ratio) under a camera of size 5: the spray
// lies in the tray at (0, -4.1), turned 90 degrees and shrunk to 0.8 of its 0.6.
class TrayToolTest : public PlatformFirst, public Gameplay::Testing::SceneFixture {
protected:
    // The content root saved by PlatformFirst is set again here, after SceneFixture is built and
    // before any prefab is loaded from it. The types are registered before the scene and the
    // prefab that use them.
    TrayToolTest() {
        Engine::Assets::SetContentRoot(gameContent);
        Engine::Screen::SetSize(2048, 1536);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Gameplay::RegisterGameplayTypes(registry);
        Utils::AspectRatio::RegisterAspectTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterDragTypes(registry);
        Common::RegisterMotionTypes(registry);
        Load(R"({"objects": [)" + PointerSceneObjects() + "]}");
        const auto* prefab = Engine::Assets::Current().Load<Engine::Prefab>("prefabs/common/TrayTool.prefab.json");
        Engine::Instantiate(*prefab);
        // The pointer is taken while the spray still lies under the tray, so later checks need no
        // lookup by parent during a drag.
        _tool = &Engine::GameObject::Find("Tray")->transform().Find("Spray")->gameObject();
        _world.Step();
        auto& channel = Bus::GetChannel<Tray::TrayChannel>();
        channel.GetSignal<Tray::TrayChannel::HideTraySignal>().AddListener(this, &TrayToolTest::CountHide);
    }
    // The channel outlives the test, so the listener must go before the fixture does, or a later
    // hide signal would call into a destroyed object.
    ~TrayToolTest() override {
        Bus::GetChannel<Tray::TrayChannel>().GetSignal<Tray::TrayChannel::HideTraySignal>().RemoveListener(
            this, &TrayToolTest::CountHide);
        Engine::Assets::SetContentRoot({});
    }
    void CountHide() { ++_hides; }

    // Converts a world point on the z 0 plane to the pixels that touches are given in. With a
    // camera size of 5 the 1536 pixels of height span 10 units, or 153.6 pixels a unit.
    static Vector2 Screen(Vector2 world) {
        const Vector3 point = Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {point.x, point.y};
    }
    Engine::Transform& Tool() const { return _tool->transform(); }
    Vector2 ToolPosition() const { return Vector2(Tool().position()); }
    bool ColliderEnabled() const { return _tool->GetComponent<Engine::Physics2D::BoxCollider2D>()->enabled(); }
    // Finger `finger` moves from world `from` to `to` in `frames` steps of a frame each.
    void Move(int finger, Vector2 from, Vector2 to, int frames) {
        // Counting from 1 skips the starting point, where the finger already is, and ends exactly
        // on `to`. From y -4.1 to 0 in 4 frames the finger visits -3.075, -2.05, -1.025 and 0.
        for (int step = 1; step <= frames; ++step) {
            InputInjector::MoveTouch(finger, Screen(Vector2::Lerp(from, to, static_cast<float>(step) / frames)));
            _world.Step();
        }
    }

    // A member is built before the constructor body runs, so the capture already exists while the
    // prefab loads.
    Engine::Testing::LogCapture _log;
    Engine::GameObject* _tool = nullptr;
    int _hides = 0;
};

// Compares each component within 0.001, since animated values seldom land on exact floats. The
// trace adds `what` to a failure, which would otherwise point only at this helper.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    SCOPED_TRACE(what);
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TrayToolTest, TheToolLeavesTheTrayFollowsTheFingerInsideItsZoneAndFliesBack) {
    ExpectNear(Tool().localScale(), {0.48f, 0.48f, 0}, "the low-aspect scale in the tray");
    const Vector2 start = ToolPosition();
    InputInjector::BeginTouch(1, Screen(start));
    _world.Step();
    Move(1, start, {0, 0}, 4);
    // Four frames are too few for the tool to catch up, so it must lie strictly between its start
    // at -4.1 and the finger at 0.
    EXPECT_GT(ToolPosition().y, start.y);
    EXPECT_LT(ToolPosition().y, 0) << "it follows softly, behind the finger";
    _world.StepSeconds(0.3f);
    ExpectNear(Tool().localScale(), {0.6f, 0.6f, 0}, "grown back to its full scale, z 0");
    ExpectNear(Tool().Find("Picture")->localPosition(), {0, 0.6f, 0}, "held off-centre, upwards");

    // The target lies far outside the view on both axes, so the resting place shows the zone's
    // limits and not the finger: x 5.867 and y 2.84.
    Move(1, {0, 0}, {30, 30}, 6);
    _world.StepSeconds(1);
    // The camera zone (6.67 x 5, less 0.2 a side) less the tool's box (0.6 x 0.96) and the offset (0, 1).
    EXPECT_NEAR(ToolPosition().x, 10.f * 4 / 3 / 2 - 0.2f - 0.6f, 1e-3f);
    EXPECT_NEAR(ToolPosition().y, 4.8f - 0.96f - 1, 1e-3f);
    // Angles are read in the range 0 to 360, so 345 is a lean of 15 degrees clockwise.
    EXPECT_NEAR(Tool().eulerAngles().z, 345, 0.5f) << "leaning right after a move to the right";
    EXPECT_TRUE(ColliderEnabled()) << "the collider stays on while dragged";

    InputInjector::EndTouch(1, Screen({30, 30}));
    _world.Step();
    EXPECT_FALSE(ColliderEnabled()) << "off while it travels";
    _world.StepSeconds(0.5f);
    // These values are local to the parent, so they mean "home" only together with the parent
    // check below.
    ExpectNear(Tool().localPosition(), {0, 0.2f, 0});
    ExpectNear(Tool().localEulerAngles(), {0, 0, 90});
    ExpectNear(Tool().localScale(), {0.48f, 0.48f, 0});
    EXPECT_EQ(Tool().parent(), &Engine::GameObject::Find("Tray")->transform());
    ExpectNear(Tool().Find("Picture")->localPosition(), {0, 0, 0});
    EXPECT_TRUE(ColliderEnabled());
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(TrayToolTest, ASecondFingerNeitherDragsNorEndsTheDrag) {
    const Vector2 start = ToolPosition();
    InputInjector::BeginTouch(1, Screen(start));
    _world.Step();
    Move(1, start, {2, 0}, 4);
    _world.StepSeconds(1);
    // Taken after a second of rest, so any later change must come from the second finger and not
    // from the first drag still settling.
    const Vector2 held = ToolPosition();

    // The second finger goes down on the held tool itself, the place where it would be most likely
    // to take over the drag.
    InputInjector::BeginTouch(2, Screen(held));
    _world.Step();
    Move(2, held, {-4, -1}, 4);
    _world.StepSeconds(0.5f);
    EXPECT_NEAR(ToolPosition().x, held.x, 1e-3f);
    EXPECT_NEAR(ToolPosition().y, held.y, 1e-3f);
    InputInjector::EndTouch(2, Screen({-4, -1}));
    _world.StepSeconds(0.5f);
    EXPECT_NEAR(ToolPosition().x, held.x, 1e-3f) << "the second finger's lift returns nothing";

    // The first finger was never lifted, so it moves on without a new BeginTouch. Its goal of x 3
    // is well inside the limit of 5.867.
    Move(1, {2, 0}, {3, 1}, 3);
    _world.StepSeconds(1);
    EXPECT_NEAR(ToolPosition().x, 3, 1e-3f) << "the first finger still drags";
    InputInjector::EndTouch(1, Screen({3, 1}));
    _world.StepSeconds(0.5f);
    ExpectNear(Tool().localPosition(), {0, 0.2f, 0});
}

TEST_F(TrayToolTest, AForcedReturnCollectsTheToolHidesTheTrayAndLeavesTheCollidersOff) {
    const Vector2 start = ToolPosition();
    InputInjector::BeginTouch(1, Screen(start));
    _world.Step();
    Move(1, start, {1, 1}, 4);
    InputInjector::EndTouch(1, Screen({1, 1}));
    _world.StepSeconds(0.5f);
    // The tool must be home with its collider on before the signal is sent; otherwise the disabled
    // collider below could be left over from the ordinary flight back.
    ASSERT_TRUE(ColliderEnabled());

    Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ForceReturnToTray>().Dispatch();
    _world.StepSeconds(0.5f);
    // The count runs from the fixture's construction, so 1 also shows that the ordinary return
    // asked for no hide.
    EXPECT_EQ(_hides, 1);
    EXPECT_FALSE(ColliderEnabled());
    ExpectNear(Tool().localPosition(), {0, 0.2f, 0});
}

TEST_F(TrayToolTest, TheRubbishBoxAndTheCameraRigLoadAndTheRigFocuses) {
    Engine::GameObject::Find("Main Camera")->SetActive(false);  // the rig brings the main camera
    for (const char* path : {"prefabs/common/RubbishBox.prefab.json", "prefabs/common/CameraRig.prefab.json"}) {
        SCOPED_TRACE(path);
        const auto* prefab = Engine::Assets::Current().Load<Engine::Prefab>(path);
        // Stops the test on null, because the next line dereferences the prefab.
        ASSERT_NE(prefab, nullptr) << _log.Dump();
        ASSERT_NE(Engine::Instantiate(*prefab), nullptr) << _log.Dump();
    }
    _world.Step();
    // The scene's own camera has the same name, so the rig's camera is looked up through its
    // parent.
    Engine::GameObject* rigCamera = &Engine::GameObject::Find("CameraRig")->transform().Find("Main Camera")->gameObject();
    rigCamera->GetComponent<CameraFocus::CameraFocuser>()->Focus(Vector2(1, 1), 4);
    _world.StepSeconds(1);
    EXPECT_EQ(rigCamera->transform().position(), Vector3(1, 1, -10));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::DragAndDrop
