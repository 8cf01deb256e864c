/*
 * Runs swipes through components loaded from JSON, so the wiring by name is tested along with the
 * code. The first two tests share a chain built by LoadChain and call the detector directly; the
 * third loads a scene file with colliders and a camera. Results are read from the recorder's
 * static notes, which therefore have to be emptied before each check that counts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BehavioursTypes.h"
#include "framework/behaviours/SwipeDetector.h"
#include "framework/behaviours/SwipeObjectDetector.h"
#include "framework/engine_events/BehaviourEvents.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/filters/IConditionFilterBehaviour.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"
#include "framework/utils_module/UtilsModuleTypes.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {
namespace {

using Framework::Testing::Recorder;

// Permits whatever it is asked, so that results depend on positions alone.
class AnySwipe : public Engine::Behaviour, public FiltersModule::IConditionFilterBehaviour<Engine::Vector2> {
public:
    void SetCondition(Engine::Vector2) override {}
    bool IsPermitted() override { return true; }
};

// A press-and-release chain: detector -> direction definer -> one event per direction, noted as
// "left", "up", "right", "down". The detector's filter is the duration filter when `maxDuration`
// is asked for, else one that permits every swipe.
class SwipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types have to be registered before anything is loaded, since the JSON refers to them by
        // these names.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterBehavioursTypes(registry);
        FiltersModule::RegisterFiltersTypes(registry);
        EngineExtensionsModule::RegisterEngineEventsTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        registry.Register<AnySwipe>("Tests.Swipe.AnySwipe");
        // The list is static, so notes from an earlier test would otherwise still be in it.
        Recorder::Notes().clear();
        // Written for each test, though only the duration filter refers to it.
        _content.Write(
            "swipe.asset.json",
            R"({"$type": "CoreFramework.CommonBehaviourModule.Swipe.Data.SwipeFilterData", "_maxSwipeDuration": 0.3})");
    }

    // Builds filter, detector, definer and invoker on one object. "#swipe" alone lets the _filter
    // field find the component that fits its type, while "#swipe/" with a type name picks out a
    // listener. "dynamic" passes on the event's own value.
    SwipeDetector& LoadChain(bool byDuration) {
        const std::string ns = "CoreFramework.CommonBehaviourModule.Swipe.";
        const std::string filter =
            byDuration ? R"({"type": ")" + ns +
                             R"(Filters.SwipeFilterByDuration", "_swipeData": "swipe.asset.json"})"
                       : R"({"type": "Tests.Swipe.AnySwipe"})";
        // Makes a listener with a fixed argument, needed because the invoker's events carry no
        // value of their own.
        auto note = [](const char* text) {
            return std::string(R"([{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "arg": ")") +
                   text + "\"}]";
        };
        const auto roots = _world.LoadObjects(
            R"({"objects": [
            {"id": "rec", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"id": "swipe", "name": "Swipe", "components": [)" +
            filter + R"(,
              {"type": ")" +
            ns + R"(SwipeDetector", "_filter": "#swipe",
               "_swiped": [{"target": "#swipe/)" +
            ns + R"(SwipeDirectionDefiner", "method": "DefineSwipeDirection", "dynamic": true}]},
              {"type": ")" +
            ns + R"(SwipeDirectionDefiner",
               "_swipeDirectionDefined": [{"target": "#swipe/)" +
            ns + R"(SwipeEventInvoker", "method": "OnSwiped", "dynamic": true}]},
              {"type": ")" +
            ns + R"(SwipeEventInvoker", "_swipedLeft": )" + note("left") + R"(, "_swipedUp": )" + note("up") +
            R"(, "_swipedRight": )" + note("right") + R"(, "_swipedDown": )" + note("down") + "}]}]}");
        // Roots come in the order of the JSON, so index 1 is the swipe object and index 0 the
        // recorder.
        return *roots[1]->GetComponent<SwipeDetector>();
    }

    // Declared before the world, so it is destroyed after it and the files outlast the objects
    // loaded from them.
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::TestWorld _world;
};

TEST_F(SwipeTest, TheMainDirectionOfASwipe) {
    struct Case {
        const char* name;
        Engine::Vector2 from, to;
        const char* expected;
    } cases[] = {
        {"right", {100, 100}, {300, 150}, "right"},
        {"left", {300, 100}, {100, 50}, "left"},
        {"up", {100, 100}, {120, 400}, "up"},
        {"equal components count as vertical", {100, 100}, {200, 200}, "up"},
        {"equal components downwards", {100, 100}, {200, 0}, "down"},
        {"no movement is down", {100, 100}, {100, 100}, "down"},
    };
    SwipeDetector& detector = LoadChain(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One detector serves all cases, so only the notes need resetting; each press overwrites
        // the start position.
        Recorder::Notes().clear();
        detector.BeginSwipe(c.from);
        detector.EndSwipe(c.to);
        EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{c.expected}));
    }
}

TEST_F(SwipeTest, ADurationFilterRefusesSlowSwipes) {
    SwipeDetector& detector = LoadChain(true);
    detector.BeginSwipe({0, 0});
    // 0.25 is under the 0.3 limit, so the first swipe is noted.
    _world.Step(0.25f);
    detector.EndSwipe({10, 0});
    // Restarts the clock; the two steps that follow add up to 0.35, over the limit.
    detector.BeginSwipe({0, 0});
    _world.Step(0.25f);
    _world.Step(0.1f);
    detector.EndSwipe({10, 0});
    // A single note shows that the second release was refused.
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"right"}));
}

TEST_F(SwipeTest, AnObjectSwipeNeedsAnObjectUnderThePress) {
    // Only this test needs colliders, a camera and the screen-to-world transferer, so their types
    // are registered here and not in SetUp.
    Engine::Physics2D::RegisterPhysicsTypes(Engine::TypeRegistry::Instance());
    Engine::RegisterCameraTypes(Engine::TypeRegistry::Instance());
    Quen::CoreFramework::UtilsModule::RegisterUtilsModuleTypes(Engine::TypeRegistry::Instance());
    // A scene file wires the swipe, object and direction, to a method taking both.
    _content.Write("scenes/Swipe.scene.json", R"({"objects": [
        {"id": "rec", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Engine.Camera"}]},
        {"name": "Ball", "components": [{"type": "Engine.Physics2D.BoxCollider2D"}]},
        {"name": "Hidden", "layer": 5, "transform": {"position": [3, 0]}, "components": [{"type": "Engine.Physics2D.BoxCollider2D"}]},
        {"id": "swipe", "name": "Swipe", "components": [
          {"type": "Tests.Swipe.AnySwipe"},
          {"type": "Quen.CoreFramework.UtilsModule.Transferers.ScreenToWorldPointTransferer"},
          {"type": "CoreFramework.CommonBehaviourModule.Swipe.SwipeObjectDetector", "_filter": "#swipe",
           "_screenToWorld": "#swipe", "_layers": 1,
           "_swiped": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]}
    ]})");
    // An assertion that stops the test, because the next line dereferences an object from the
    // scene.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Swipe"));
    auto* detector = Engine::GameObject::Find("Swipe")->GetComponent<SwipeObjectDetector>();
    // The view is 1080 pixels high and shows 10 world units, giving 108 pixels per unit; the
    // object at x = 3 is then at pixel 960 + 324 = 1284.
    const float pixelsPerUnit = 1080.f / 10.f;
    detector->BeginSwipe({960, 540});  // over the ball at the origin
    detector->EndSwipe({1160, 540});
    // If the press kept the earlier object, this release would note the ball a second time.
    detector->BeginSwipe({100, 100});  // over nothing, after a swipe that hit
    detector->EndSwipe({300, 100});
    // The mask 1 holds only layer 0, so layer 5 is passed over. The release lies over the ball,
    // which shows that only the press selects an object.
    detector->BeginSwipe({960 + 3 * pixelsPerUnit, 540});  // over an object on a layer outside the mask
    detector->EndSwipe({960, 540});
    // The first swipe moves by (200, 0), which normalizes to (1, 0); the other two leave nothing.
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"Ball (1, 0)"}));
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule::Swipe
