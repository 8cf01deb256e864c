/*
 * Runs the tutorial finger prefab against a small scene and checks where it is, how large it is
 * and whether its hand is shown. The fixture loads the scene and the prefab, and the tests then
 * spawn a finger through the hint provider. One test sends two scene points through the dispatcher
 * and asks the show handler for a drag; the other puts a whole path on the tutorial channel. In
 * both, spawning has to come first, because the finger is looked up by name afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/TutorialChannel.h"
#include "game/common/tutorial/HideHandler.h"
#include "game/common/tutorial/HintProvider.h"
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"
#include "game/common/tutorial/ShowHandler.h"
#include "game/common/tutorial/TutorialTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Tutorial {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Gameplay::Testing::IsNear;

// Listed first among the fixture's bases, so its members are built before SceneFixture and
// destroyed after it. gameContent therefore holds the content root as it was before SceneFixture's
// constructor ran.
struct PlatformFirst {
    Engine::SdlPlatform platform;
    std::filesystem::path gameContent = Engine::Assets::ContentRoot();
};

// The game's tutorial finger under a camera of size 5, with a scene's hint points: a tool at
// (-3, -2) and its target at (3, 1), whose positions reach the finger through the drag hint
// channel.
class TutorialFingerTest : public PlatformFirst, public Gameplay::Testing::SceneFixture {
protected:
    TutorialFingerTest() {
        // The prefab at the end of this constructor is loaded by a relative path, so the saved
        // root has to be in force before then.
        Engine::Assets::SetContentRoot(gameContent);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // The scene text names its components by string, so their types are registered before
        // Load.
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterTutorialTypes(registry);
        const std::string identifier = R"("components": [{"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier",
            "_identifiersData": {"_selectedIdentifiers": [1]}}])";
        const std::string drag = "HintFramework.CoreModule.Messaging.HintDragChannel";
        // The begin and end objects differ in the signal they name. Each of the dispatcher's two
        // events is wired to one of them.
        Load(R"({"objects": [)" + PointerSceneObjects() + R"(,
            {"name": "Tool", "transform": {"position": [-3, -2]}, )" + identifier + R"(},
            {"name": "Target", "transform": {"position": [3, 1]}, )" + identifier + R"(},
            {"id": "hints", "name": "Hints", "components": [
              {"id": "begin", "type": "SimpleIoC.Modules.Signals.InspectorEventToSignal", "_channelDesc": ")" + drag + R"(",
               "_signalDesc": ")" + drag + R"(+BeginPositionSignal"},
              {"id": "end", "type": "SimpleIoC.Modules.Signals.InspectorEventToSignal", "_channelDesc": ")" + drag + R"(",
               "_signalDesc": ")" + drag + R"(+EndPositionSignal"},
              {"type": "Curova.Tutorial.SceneObjectHintPointDispatcher",
               "_startPointDispatched": [{"target": "#begin", "method": "DispatchSignal", "dynamic": true}],
               "_endPointDispatched": [{"target": "#end", "method": "DispatchSignal", "dynamic": true}]}]}]})");
        Engine::Instantiate(*Engine::Assets::Current().Load<Engine::Prefab>("prefabs/tutorial/TutorialFinger.prefab.json"));
        _world.Step();
    }
    // Runs before the bases are torn down, so the root is cleared while the fixture's other parts
    // still exist.
    ~TutorialFingerTest() override { Engine::Assets::SetContentRoot({}); }

    template <class T>
    static T& On(const char* name) {
        // The named object must exist and carry a T, because both results are dereferenced
        // directly.
        return *GameObject::Find(name)->GetComponent<T>();
    }
    static Vector3 FingerPosition() { return GameObject::Find("Finger")->transform().position(); }
    // Reads the hand's own active flag, so a finger can exist and have a position while its hand
    // is hidden.
    static bool HandShown() { return GameObject::Find("Finger")->transform().Find("Hand")->gameObject().activeSelf(); }

    Engine::Testing::LogCapture _log;
};

TEST_F(TutorialFingerTest, TheFingerSlidesFromTheToolToItsTargetUntilTheHintHides) {
    On<Hint::HintProvider>("TutorialFinger").Spawn(1);
    _world.Step();
    // An assertion rather than an expectation: the lines below dereference the finger.
    ASSERT_NE(GameObject::Find("Finger"), nullptr);
    EXPECT_FALSE(HandShown()) << "hidden until a hint shows";

    auto& points = On<SceneObjectHintPointDispatcher>("Hints");
    points.AddStartPoint(GameObject::Find("Tool"));
    points.AddEndPoint(GameObject::Find("Target"));
    // With a single start and a single end added, the random choice has one outcome, which allows
    // exact positions below. It comes before ShowDrag so that the finger has its points when the
    // hint shows.
    points.TransmitRandomPoint();
    On<Hint::ShowHandler>("TutorialFinger").ShowDrag();
    EXPECT_THAT(FingerPosition(), IsNear(Vector3{-3, -2, 0})) << "at the tool";
    EXPECT_TRUE(HandShown());
    // The camera size is 5, and 0.2 * 5 gives a scale of 1.
    EXPECT_THAT(GameObject::Find("Finger")->transform().localScale(), IsNear(Vector3{1, 1, 0})) << "0.2 of the camera size";

    _world.StepSeconds(0.6f);
    // The middle of (-3, -2) and (3, 1) is (0, -0.5). Reaching it after 0.6 s means a slide of 1.2
    // s.
    EXPECT_THAT(FingerPosition(), IsNear(Vector3{0, -0.5f, 0})) << "half way after half the slide";
    float nearestToTarget = 100;
    for (int frame = 0; frame < 40; ++frame) {
        _world.Step();
        // The closest approach is kept because the finger jumps back to the tool after arriving,
        // so its last position alone would not show that it got there.
        nearestToTarget = std::min(nearestToTarget, (FingerPosition() - Vector3{3, 1, 0}).magnitude());
    }
    EXPECT_LT(nearestToTarget, 0.02f) << "arrived at the target";
    // The margin allows for the little it has moved since the restart.
    EXPECT_LT((FingerPosition() - Vector3{-3, -2, 0}).magnitude(), 0.1f) << "and slides again from the tool";

    // Chosen before HideHint, so that the drag variant handles the hiding.
    On<Hint::HintProvider>("TutorialFinger").SetDragHideBehaviour();
    On<Hint::HideHandler>("TutorialFinger").HideHint();
    const Vector3 hiddenAt = FingerPosition();
    _world.StepSeconds(1);
    EXPECT_FALSE(HandShown());
    EXPECT_THAT(FingerPosition(), IsNear(hiddenAt)) << "still once hidden";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(TutorialFingerTest, TheFingerFollowsAPathItHears) {
    On<Hint::HintProvider>("TutorialFinger").Spawn(1);
    _world.Step();
    // No show handler is called here. The hand is checked before any step, so the signal has to
    // show it during the dispatch itself.
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Messaging::TutorialChannel>()
        .GetSignal<Messaging::TutorialChannel::HintPositionsSet>()
        .Dispatch({{-2, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    EXPECT_TRUE(HandShown());
    _world.StepSeconds(1.6f);
    EXPECT_THAT(FingerPosition(), IsNear(Vector3{2, 0, 0})) << "at the path's end";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Tutorial
