/*
 * Tests both bridge components from scene text to result. In one direction code dispatches a
 * signal, SignalToInspectorEvent raises its scene event, and a Recorder notes what arrived. In the
 * other a Button's events call InspectorEventToSignal, and listeners in code collect what they
 * hear. Signals live as long as the process while worlds and components do not, so several tests
 * check that nothing stays subscribed, and those that add listeners by hand take them off again.
 * The log capture counts the errors, which shows that bad names are reported exactly as often as
 * expected.
 */
#include "framework/signals/SignalToInspectorEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/Bus.h"
#include "framework/signals/InspectorEventToSignal.h"
#include "framework/signals/SignalTypes.h"
#include "framework/testing/Recorder.h"

namespace Quen::SimpleIoC::Modules::Signals {
namespace {

// One signal for each of the thirteen argument kinds that SignalToInspectorEvent accepts, so the
// table test below can cover them all.
struct BridgeChannel : BaseChannel {
    struct Ping : ASignal<> {};
    struct Count : ASignal<int> {};
    struct Level : ASignal<float> {};
    struct Flag : ASignal<bool> {};
    struct Box : ASignal<Engine::Bounds> {};
    struct Target : ASignal<Engine::GameObject*> {};
    struct Touch : ASignal<Engine::Physics2D::Collider2D*> {};
    struct Hit : ASignal<Engine::Physics2D::Collision2D> {};
    struct Press : ASignal<Engine::EventSystems::PointerEventData*> {};
    struct Area : ASignal<Engine::Rect> {};
    struct Text : ASignal<std::string> {};
    struct Point : ASignal<Engine::Vector2> {};
    struct Position : ASignal<Engine::Vector3> {};
};

using Framework::Testing::Recorder;

// Raises its events from code, wired to a bridge in the scene.
class Button : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Button>& t) {
        t.Field("_pressed", &Button::_pressed).Field("_moved", &Button::_moved);
    }
    // Has no value of its own to pass, so the scene wires it to calls with constant arguments.
    Engine::Event<> _pressed;
    // Passes its own value on, through a call marked "dynamic" in the scene.
    Engine::Event<Engine::Vector2> _moved;
};

constexpr const char* kChannel = "Tests.Bridges.BridgeChannel";

// The registered name of a signal nested in the test channel: "Ping" gives
// "Tests.Bridges.BridgeChannel+Ping".
std::string Signal(const char* name) {
    return std::string(kChannel) + "+" + name;
}

// A recorder object `meter` and a bridge object `name` whose `eventField` calls the recorder.
std::string BridgeScene(const std::string& name, const std::string& signal, const std::string& key,
                        const std::string& eventField, const std::string& channel = kChannel,
                        const std::string& meter = "Meter") {
    // The event without argument calls Note with nothing, while the others are marked dynamic so
    // that the value carried by the signal reaches the recorder.
    const std::string call =
        eventField == "_event"
            ? R"({"target": "#meter/Tests.Framework.Recorder", "method": "Note"})"
            : R"({"target": "#meter/Tests.Framework.Recorder", "method": "Note", "dynamic": true})";
    // The recorder comes first, so the loaded roots are the meter at index 0 and the bridge at
    // index 1, and the tests rely on that. The id stays "meter" whatever the object's name is,
    // which keeps the target path valid. The name also becomes the label that starts each note.
    return R"({"objects": [
        {"id": "meter", "name": ")" +
           meter + R"(", "components": [{"type": "Tests.Framework.Recorder", "_label": ")" + meter + R"("}]},
        {"id": ")" +
           name + R"(", "name": ")" + name +
           R"(", "components": [{"type": "SimpleIoC.Modules.Signals.SignalToInspectorEvent",
            "_channelDesc": ")" +
           channel + R"(", "_signalDesc": ")" + signal + R"(", "_genericSignalDesc": ")" + key + R"(", ")" +
           eventField + R"(": [)" + call + "]}]}]}";
}

// The bridges make a channel instance of their own, yet a signal dispatched through this one
// reaches them, because a signal has one instance whichever channel it is fetched through.
BridgeChannel& Channel() {
    return Bus::GetChannel<BridgeChannel>();
}

// The collider of the scene object "Wall", made on first use in the current world.
Engine::Physics2D::Collider2D* Wall() {
    // Looking the object up by name lets repeated dispatches, and the collision row after the
    // collider row, share one wall.
    Engine::GameObject* wall = Engine::GameObject::Find("Wall");
    if (wall == nullptr) wall = Engine::GameObject::Create("Wall");
    auto* collider = wall->GetComponent<Engine::Physics2D::BoxCollider2D>();
    return collider != nullptr ? collider : wall->AddComponent<Engine::Physics2D::BoxCollider2D>();
}

// Gives each test its own world and log capture. The type registry, the signals and the recorder's
// notes are shared by all tests in the process.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        RegisterSignalsTypes(registry);
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        registry.Register<Button>("Tests.Bridges.Button");
        // The names given here must equal those in the scene text, since the bridges find their
        // classes by name alone.
        RegisterChannel<BridgeChannel>(registry, kChannel);
        RegisterSignal<BridgeChannel::Ping>(registry, Signal("Ping"));
        RegisterSignal<BridgeChannel::Count>(registry, Signal("Count"));
        RegisterSignal<BridgeChannel::Level>(registry, Signal("Level"));
        RegisterSignal<BridgeChannel::Flag>(registry, Signal("Flag"));
        RegisterSignal<BridgeChannel::Box>(registry, Signal("Box"));
        RegisterSignal<BridgeChannel::Target>(registry, Signal("Target"));
        RegisterSignal<BridgeChannel::Touch>(registry, Signal("Touch"));
        RegisterSignal<BridgeChannel::Hit>(registry, Signal("Hit"));
        RegisterSignal<BridgeChannel::Press>(registry, Signal("Press"));
        RegisterSignal<BridgeChannel::Area>(registry, Signal("Area"));
        RegisterSignal<BridgeChannel::Text>(registry, Signal("Text"));
        RegisterSignal<BridgeChannel::Point>(registry, Signal("Point"));
        RegisterSignal<BridgeChannel::Position>(registry, Signal("Position"));
        // Notes left by an earlier test would otherwise be counted in this one.
        Recorder::Notes().clear();
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

// Runs every argument kind through the same steps: load a bridge, dispatch twice, destroy it,
// dispatch once more.
TEST_F(BridgeTest, EachArgumentKindReachesTheSceneEvent) {
    struct Case {
        const char* key;
        const char* signal;
        const char* eventField;
        // Fetching the signal and building the argument are put off until the call, because the
        // recorder object and the wall must be found in the world as it is then.
        std::function<void()> dispatch;
        // The recorder's label, then the argument as text when there is one.
        const char* expected;
    } cases[] = {
        {"void", "Ping", "_event", [] { Channel().GetSignal<BridgeChannel::Ping>().Dispatch(); }, "Meter"},
        {"int", "Count", "_eventWithIntData", [] { Channel().GetSignal<BridgeChannel::Count>().Dispatch(4); },
         "Meter 4"},
        {"float", "Level", "_eventWithFloatData",
         [] { Channel().GetSignal<BridgeChannel::Level>().Dispatch(0.5f); }, "Meter 0.5"},
        {"bool", "Flag", "_eventWithBooleanData",
         [] { Channel().GetSignal<BridgeChannel::Flag>().Dispatch(true); }, "Meter true"},
        {"Bounds", "Box", "_eventWithBoundsData",
         [] {
             // The second argument is the full size and the text shows extents, which are half of
             // it: (2, 2, 0) is noted as (1, 1, 0).
             Channel().GetSignal<BridgeChannel::Box>().Dispatch(Engine::Bounds({1, 2, 0}, {2, 2, 0}));
         },
         "Meter Center: (1, 2, 0), Extents: (1, 1, 0)"},
        {"SceneObject", "Target", "_eventWithSceneObjectData",
         [] { Channel().GetSignal<BridgeChannel::Target>().Dispatch(Engine::GameObject::Find("Meter")); },
         "Meter Meter"},
        {"Collider2D", "Touch", "_eventWithColliderData",
         [] { Channel().GetSignal<BridgeChannel::Touch>().Dispatch(Wall()); }, "Meter Wall"},
        {"Collision2D", "Hit", "_eventWithCollisionData",
         [] {
             Engine::Physics2D::Collision2D hit;
             hit.collider = Wall();
             Channel().GetSignal<BridgeChannel::Hit>().Dispatch(hit);
         },
         "Meter collision with Wall"},
        {"PointerEventData", "Press", "_eventWithPointerData",
         [] {
             // The event data lives on the stack of this call. That is enough because the
             // listeners run, and the recorder takes its note, before Dispatch returns.
             Engine::EventSystems::PointerEventData press;
             press.SetName("Press");
             Channel().GetSignal<BridgeChannel::Press>().Dispatch(&press);
         },
         "Meter Press"},
        {"Rect", "Area", "_eventWithRectData",
         [] { Channel().GetSignal<BridgeChannel::Area>().Dispatch(Engine::Rect(0, 0, 2, 1)); },
         "Meter (x:0, y:0, width:2, height:1)"},
        {"string", "Text", "_eventWithStringData",
         [] { Channel().GetSignal<BridgeChannel::Text>().Dispatch("hi"); }, "Meter hi"},
        {"Vector2", "Point", "_eventWithVector2Data",
         [] {
             Channel().GetSignal<BridgeChannel::Point>().Dispatch({1, 2});
         },
         "Meter (1, 2)"},
        {"Vector3", "Position", "_eventWithVector3Data",
         [] {
             Channel().GetSignal<BridgeChannel::Position>().Dispatch({1, 2, 3});
         },
         "Meter (1, 2, 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Recorder::Notes().clear();
        const auto roots = _world.LoadObjects(BridgeScene("Bridge", Signal(c.signal), c.key, c.eventField));
        // Two dispatches must give exactly two notes. One note would mean the listener was lost
        // after the first, and four that it was added twice.
        c.dispatch();
        c.dispatch();
        EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{c.expected, c.expected}));
        Engine::World::Current().Destroy(roots[0]);
        Engine::World::Current().Destroy(roots[1]);
        // The world takes a step before the third dispatch, so the check sees the state after the
        // removal.
        _world.Step();
        c.dispatch();  // the destroyed bridge is no longer subscribed
        EXPECT_EQ(Recorder::Notes().size(), 2u);
    }
    // The "Bounds" row logs on each of its two dispatches while subscribed. The third comes after
    // the bridge is gone and adds nothing.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "Bounds"), 2) << "once per dispatch of the box kind";
    // The total over all rows is also 2, so no other kind logged a failure.
    EXPECT_EQ(_log.failureCount(), 2) << _log.Dump();
}

// Follows one bridge through being switched off and on, by its object and by the component itself.
TEST_F(BridgeTest, ListensExactlyWhileActive) {
    const auto roots = _world.LoadObjects(BridgeScene("Bridge", Signal("Count"), "int", "_eventWithIntData"));
    auto& count = Channel().GetSignal<BridgeChannel::Count>();
    Engine::GameObject* bridge = roots[1];
    // The bridge subscribed when it was loaded, so this must take the listener away before the 1
    // is sent.
    bridge->SetActive(false);
    count.Dispatch(1);
    // Going on, off and on again must leave one subscription. A listener left over from the first
    // round would note the 2 twice.
    bridge->SetActive(true);
    bridge->SetActive(false);
    bridge->SetActive(true);
    count.Dispatch(2);
    // Disabling the component alone, with its object still active, must also unsubscribe it, so
    // the 3 is not noted.
    bridge->GetComponent<::SimpleIoC::Modules::Signals::SignalToInspectorEvent>()->SetEnabled(false);
    count.Dispatch(3);
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"Meter 2"}));
}

// Listeners run in the order in which they were added, and a bridge that becomes active again
// joins at the end.
TEST_F(BridgeTest, BridgesOnOneSignalRunInTheOrderTheyBecameActive) {
    const auto first =
        _world.LoadObjects(BridgeScene("First", Signal("Ping"), "void", "_event", kChannel, "A"));
    // Both scenes use the id "meter", and each bridge must call the recorder loaded with it: the
    // notes start with A for the first and B for the second.
    _world.LoadObjects(BridgeScene("Second", Signal("Ping"), "void", "_event", kChannel, "B"));
    Channel().GetSignal<BridgeChannel::Ping>().Dispatch();
    // Moves the first bridge behind the second, so the first dispatch gives A, B and the next
    // gives B, A.
    first[1]->SetActive(false);
    first[1]->SetActive(true);
    Channel().GetSignal<BridgeChannel::Ping>().Dispatch();
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"A", "B", "B", "A"}));
}

// Feeds the bridge names and keys that cannot work, and checks both the silence of the recorder
// and the number of errors.
TEST_F(BridgeTest, NamesThatDoNotResolveSubscribeNothingAndBreakNothing) {
    struct Case {
        const char* name;
        std::string channel;
        std::string signal;
        const char* key;
        // The failures expected between loading the scene and the check. A bad channel name is
        // logged once, on waking, and the later signal lookup stays quiet. A bad or mismatched
        // signal is logged when the bridge is enabled. A key outside the table logs nothing,
        // because no name is looked up for it apart from the valid channel.
        int errors;
    } cases[] = {
        {"unknown channel class", "Tests.Bridges.NoSuchChannel", Signal("Count"), "int", 1},
        {"unknown signal class", kChannel, Signal("NoSuchSignal"), "int", 1},
        {"a channel named as the signal", kChannel, kChannel, "int", 1},
        {"a signal named as the channel", Signal("Count"), Signal("Count"), "int", 1},
        {"a signal of another kind", kChannel, Signal("Level"), "int", 1},
        {"an argument key in another case", kChannel, Signal("Count"), "Int", 0},
        {"an argument key outside the table", kChannel, Signal("Count"), "double", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Disabling a bridge resolves its signal again and can log again, so whatever the previous
        // row's bridge left is dropped before counting.
        _log.Clear();
        Recorder::Notes().clear();
        const auto roots =
            _world.LoadObjects(BridgeScene("Bridge", c.signal, c.key, "_eventWithIntData", c.channel));
        // The scene wires only the int event, so a bridge wrongly listening to Count would leave
        // the note "Meter 5".
        Channel().GetSignal<BridgeChannel::Count>().Dispatch(5);
        EXPECT_TRUE(Recorder::Notes().empty());
        EXPECT_EQ(_log.failureCount(), c.errors) << _log.Dump();
        // Only the bridge is removed. The recorder stays in the world, with nothing left that
        // calls it.
        Engine::World::Current().Destroy(roots[1]);
        _world.Step();
    }
}

// Follows the other direction, from an event in the scene through a bridge to listeners added in
// code, for constant, dynamic and object arguments.
TEST_F(BridgeTest, SceneEventsDispatchSignalsToCodeListeners) {
    // Two of the wired calls need a conversion. The touch signal carries a collider but is given
    // "#wall", an object, and the target signal carries an object but is given the wall's collider
    // component. The order of the entries in "_pressed" is the order expected in the result, and
    // the button is the seventh object, which fixes its index below.
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "level", "name": "LevelBridge", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Level"}]},
        {"id": "point", "name": "PointBridge", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Point"}]},
        {"id": "ping", "name": "PingBridge", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Ping"}]},
        {"id": "touch", "name": "TouchBridge", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Touch"}]},
        {"id": "target", "name": "TargetBridge", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Target"}]},
        {"id": "wall", "name": "Wall", "components": [{"type": "Engine.Physics2D.BoxCollider2D"}]},
        {"name": "Button", "components": [{"type": "Tests.Bridges.Button",
            "_pressed": [{"target": "#level/SimpleIoC.Modules.Signals.InspectorEventToSignal", "method": "DispatchSignal",
                          "arg": 3.5, "argType": "float"},
                         {"target": "#ping/SimpleIoC.Modules.Signals.InspectorEventToSignal", "method": "DispatchSignal"},
                         {"target": "#touch/SimpleIoC.Modules.Signals.InspectorEventToSignal", "method": "DispatchSignal",
                          "arg": "#wall", "argType": "object"},
                         {"target": "#target/SimpleIoC.Modules.Signals.InspectorEventToSignal", "method": "DispatchSignal",
                          "arg": "#wall/Engine.Physics2D.BoxCollider2D", "argType": "object"}],
            "_moved": [{"target": "#point/SimpleIoC.Modules.Signals.InspectorEventToSignal", "method": "DispatchSignal",
                        "dynamic": true}]}]}
    ]})");
    // Collects what all the listeners hear in one list, so that the order across different signals
    // can be compared too.
    std::vector<std::string> heard;
    // Each listener is kept in a variable because the same one has to be handed to RemoveListener
    // at the end.
    auto onLevel =
        Engine::Listener<float>::Of([&](float v) { heard.push_back("level " + std::to_string(v)); });
    auto onPoint = Engine::Listener<Engine::Vector2>::Of(
        [&](Engine::Vector2 v) { heard.push_back("point " + v.ToString()); });
    auto onPing = Engine::Listener<>::Of([&] { heard.push_back("ping"); });
    auto onTouch = Engine::Listener<Engine::Physics2D::Collider2D*>::Of(
        [&](Engine::Physics2D::Collider2D* c) { heard.push_back("touch " + c->gameObject().name()); });
    auto onTarget = Engine::Listener<Engine::GameObject*>::Of(
        [&](Engine::GameObject* o) { heard.push_back("target " + o->name()); });
    // The listeners are added in another order than the button calls the bridges, so the expected
    // order can come only from the wiring.
    Channel().GetSignal<BridgeChannel::Touch>().AddListener(onTouch);
    Channel().GetSignal<BridgeChannel::Target>().AddListener(onTarget);
    Channel().GetSignal<BridgeChannel::Level>().AddListener(onLevel);
    Channel().GetSignal<BridgeChannel::Point>().AddListener(onPoint);
    Channel().GetSignal<BridgeChannel::Ping>().AddListener(onPing);
    // Index 6 is the button: the five bridges and the wall stand before it in the scene text.
    auto* button = roots[6]->GetComponent<Button>();
    button->_pressed.Invoke();
    button->_moved.Invoke({2, 1});
    // The signals outlive this test, while the listeners write to the local list by reference. One
    // left behind would write to a list that no longer exists.
    Channel().GetSignal<BridgeChannel::Level>().RemoveListener(onLevel);
    Channel().GetSignal<BridgeChannel::Point>().RemoveListener(onPoint);
    Channel().GetSignal<BridgeChannel::Ping>().RemoveListener(onPing);
    Channel().GetSignal<BridgeChannel::Touch>().RemoveListener(onTouch);
    Channel().GetSignal<BridgeChannel::Target>().RemoveListener(onTarget);
    // std::to_string prints six decimals, hence 3.500000 for 3.5. The touch and target entries
    // both name the wall, which shows that the object and its component were each turned into the
    // kind the signal carries.
    EXPECT_EQ(heard, (std::vector<std::string>{"level 3.500000", "ping", "touch Wall", "target Wall",
                                               "point (2.00, 1.00)"}));
    // Trying the pointer kinds one after the other must log nothing when one of them fits.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Checks that a failed dispatch reaches no listener and logs one error, and that it does not spoil
// a later correct one.
TEST_F(BridgeTest, ADispatcherWithAnUnknownOrMismatchedSignalDispatchesNothing) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"name": "Unknown", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.Nothing"}]},
        {"name": "Mismatched", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
            "_channelDesc": "Tests.Bridges.BridgeChannel", "_signalDesc": "Tests.Bridges.BridgeChannel+Count"}]}
    ]})");
    int heard = 0;
    auto onCount = Engine::Listener<int>::Of([&](int) { ++heard; });
    Channel().GetSignal<BridgeChannel::Count>().AddListener(onCount);
    using Dispatcher = ::SimpleIoC::Modules::Signals::InspectorEventToSignal;
    // The type of the literal chooses the signal kind asked for: 1 asks for an int signal and 1.5f
    // for a float signal. Here the name itself is unknown, which is the first error.
    roots[0]->GetComponent<Dispatcher>()->DispatchSignal(1);
    // Count carries an int, so the float here and the call without argument on the next line are
    // the second and third errors.
    roots[1]->GetComponent<Dispatcher>()->DispatchSignal(1.5f);
    roots[1]->GetComponent<Dispatcher>()->DispatchSignal();
    // The matching kind still gets through on the same component, because the signal is looked up
    // anew on every call.
    roots[1]->GetComponent<Dispatcher>()->DispatchSignal(2);
    Channel().GetSignal<BridgeChannel::Count>().RemoveListener(onCount);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(_log.failureCount(), 3) << _log.Dump();
}

// The signal goes on after the world has ended, so the bridge must have unsubscribed by then. A
// listener left behind would point to a component that no longer exists.
TEST_F(BridgeTest, AWorldThatEndsLeavesNoListenerBehind) {
    {
        // The inner world ends at the closing brace, with its bridge still active and never
        // explicitly disabled or destroyed by the test.
        Engine::Testing::TestWorld inner;
        inner.LoadObjects(BridgeScene("Bridge", Signal("Count"), "int", "_eventWithIntData"));
    }
    Channel().GetSignal<BridgeChannel::Count>().Dispatch(1);
    EXPECT_TRUE(Recorder::Notes().empty());
}

}  // namespace
}  // namespace Quen::SimpleIoC::Modules::Signals
