/*
 * Loads events from JSON and checks what they call. A Switch holds the Event fields, the wired
 * methods sit on Lamp, Player or Rewirer, and these add a line to a shared Journal, whose text and
 * order show which overload ran, with what argument, and whether before or after the listeners.
 * SetUp empties the Journal and registers the two common types; a test that needs further types
 * registers them before it loads. Copies, destroyed targets, malformed calls and changes made
 * during an invoke are covered as well.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// One list for the whole process, so lines of an earlier test would remain if SetUp did not clear
// it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Lamp : public Behaviour {
public:
    static void Reflect(TypeBuilder<Lamp>& t) {
        // Two methods share the content name "Say", one for text and one for an int, so a call to
        // it has to be settled by its argument.
        t.Method("Toggle", &Lamp::Toggle)
            .Method("SetLevel", &Lamp::SetLevel)
            .Method("Say", &Lamp::Say)
            .Method("Say", &Lamp::SayNumber)
            .Method("Follow", &Lamp::Follow)
            .Method("Greet", &Lamp::Greet)
            .Method("Place", &Lamp::Place)
            .Method("Label", &Lamp::Label);
    }
    void Toggle() { Journal().push_back(gameObject().name() + ".Toggle"); }
    // std::to_string prints six decimals, hence "0.500000" in the expected lines.
    void SetLevel(float level) { Journal().push_back(gameObject().name() + ".SetLevel " + std::to_string(level)); }
    void Say(std::string text) { Journal().push_back(gameObject().name() + ".Say " + text); }
    void SayNumber(int n) { Journal().push_back(gameObject().name() + ".Say#" + std::to_string(n)); }
    // Copes with a null target, whereas Greet and Place need an object.
    void Follow(Transform* target) { Journal().push_back(gameObject().name() + ".Follow " + (target ? target->gameObject().name() : "none")); }
    void Greet(GameObject* object) { Journal().push_back(gameObject().name() + ".Greet " + object->name()); }
    void Place(GameObject* object, Vector2 at) {
        // The coordinates are cut to whole numbers to keep the expected text short: {1, 2} reads
        // "1,2".
        Journal().push_back(gameObject().name() + ".Place " + object->name() + " at " + std::to_string(int(at.x)) + "," +
                            std::to_string(int(at.y)));
    }
    // The string comes by const reference here but by value in the event, and a dynamic call still
    // has to match the two.
    void Label(int number, const std::string& text) {
        Journal().push_back(gameObject().name() + ".Label " + std::to_string(number) + " " + text);
    }
};

// Has one event for each argument shape: none, a single value, an object with a value, and two
// values.
class Switch : public Behaviour {
public:
    static void Reflect(TypeBuilder<Switch>& t) {
        t.Field("_pressed", &Switch::_pressed)
            .Field("_level", &Switch::_level)
            .Field("_placed", &Switch::_placed)
            .Field("_labelled", &Switch::_labelled);
    }
    Event<> _pressed;
    Event<float> _level;
    Event<GameObject*, Vector2> _placed;
    Event<int, std::string> _labelled;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry outlives the tests, so these registrations are repeated under the same
        // names before each of them.
        TypeRegistry::Instance().Register<Lamp>("Tests.Lamp");
        TypeRegistry::Instance().Register<Switch>("Tests.Switch");
        Journal().clear();
    }
    Testing::TestWorld _world;
};

TEST_F(EventTest, PersistentCallsRunBeforeListenersWithEachArgumentForm) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "lamp", "name": "Lamp", "components": [{"type": "Tests.Lamp"}]},
        {"id": "sw", "name": "Switch", "components": [{"type": "Tests.Switch",
            "_pressed": [{"target": "#lamp/Tests.Lamp", "method": "Toggle"},
                         {"target": "#lamp/Tests.Lamp", "method": "SetLevel", "arg": 0.5},
                         {"target": "#lamp/Tests.Lamp", "method": "Say", "arg": "hi"},
                         {"target": "#lamp/Tests.Lamp", "method": "Say", "arg": 7},
                         {"target": "#lamp/Tests.Lamp", "method": "Follow", "arg": "#sw"},
                         {"target": "#lamp", "method": "SetActive", "arg": false}],
            "_level": [{"target": "#lamp/Tests.Lamp", "method": "SetLevel", "dynamic": true}]}]}
    ]})");
    auto* sw = roots[1]->GetComponent<Switch>();
    sw->_pressed.AddListener(Listener<>::Of([] { Journal().push_back("code listener"); }));
    sw->_pressed.Invoke();
    // The lamp has been deactivated by the last call of _pressed, yet SetLevel still reaches it:
    // Invoke asks whether the target exists, not whether it is active.
    sw->_level.Invoke(0.25f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Lamp.Toggle", "Lamp.SetLevel 0.500000", "Lamp.Say hi", "Lamp.Say#7",
                                                   "Lamp.Follow Switch", "code listener", "Lamp.SetLevel 0.250000"}));
    // SetActive writes no journal line, so its effect is checked on the object.
    EXPECT_FALSE(roots[0]->activeSelf()) << "GameObject.SetActive is callable from content";
    // The listener added in code is not part of this count.
    EXPECT_EQ(sw->_pressed.GetPersistentEventCount(), 6);
}

// Place and Label take both arguments of their events. Greet and Say have no such overload, so the
// second pass of ChooseDynamic binds them by the first argument alone, a GameObject* and an int.
// Say(std::string) is no match, because the event's string comes second.
TEST_F(EventTest, ADynamicCallPassesEveryArgumentOfTheEvent) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "lamp", "name": "Lamp", "components": [{"type": "Tests.Lamp"}]},
        {"id": "sw", "name": "Switch", "components": [{"type": "Tests.Switch",
            "_placed": [{"target": "#lamp/Tests.Lamp", "method": "Place", "dynamic": true},
                        {"target": "#lamp/Tests.Lamp", "method": "Greet", "dynamic": true}],
            "_labelled": [{"target": "#lamp/Tests.Lamp", "method": "Label", "dynamic": true},
                          {"target": "#lamp/Tests.Lamp", "method": "Say", "dynamic": true}]}]}
    ]})");
    const std::vector<std::string> expected{"Lamp.Place Switch at 1,2", "Lamp.Greet Switch", "Lamp.Label 3 three",
                                            "Lamp.Say#3"};  // a method of one argument takes the first
    auto* sw = roots[1]->GetComponent<Switch>();
    sw->_placed.Invoke(roots[1], {1, 2});
    sw->_labelled.Invoke(3, "three");
    EXPECT_EQ(Journal(), expected);

    // The lamp lies outside the copied object, so the copy's calls go to the same lamp and the
    // journal must come out identical.
    Journal().clear();
    GameObject* copy = Instantiate(*roots[1]);
    copy->GetComponent<Switch>()->_placed.Invoke(roots[1], {1, 2});
    copy->GetComponent<Switch>()->_labelled.Invoke(3, "three");
    EXPECT_EQ(Journal(), expected) << "a copy keeps the calls";
}

// Overloads taking objects of different classes; each is registered after one that would also
// read the references below.
class SoundA : public Behaviour {};
class SoundB : public Behaviour {};
class Player : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player>& t) {
        t.Method("SetScale", &Player::ScaleTransform)
            .Method("SetScale", &Player::ScaleObject)
            .Method("Play", &Player::PlayA)
            .Method("Play", &Player::PlayB);
    }
    void ScaleTransform(Transform* target) { Journal().push_back("SetScale(Transform) " + target->gameObject().name()); }
    void ScaleObject(GameObject* target) { Journal().push_back("SetScale(GameObject) " + target->name()); }
    void PlayA(SoundA* sound) { Journal().push_back("Play(SoundA) " + sound->gameObject().name()); }
    void PlayB(SoundB* sound) { Journal().push_back("Play(SoundB) " + sound->gameObject().name()); }
};

// In order: "#cube" is a GameObject and fits ScaleObject directly; "#cube/Engine.Transform" fits
// ScaleTransform. For Play, "#cube" and "#bell" fit neither overload themselves, so the sound
// component each one carries decides, SoundB for the cube and SoundA for the bell. The last
// reference names the SoundB component outright.
TEST_F(EventTest, AReferenceConstantPicksTheOverloadOfWhatItRefersTo) {
    TypeRegistry::Instance().Register<SoundA>("Tests.SoundA");
    TypeRegistry::Instance().Register<SoundB>("Tests.SoundB");
    TypeRegistry::Instance().Register<Player>("Tests.Player");
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "cube", "name": "Cube", "components": [{"type": "Tests.SoundB"}]},
        {"id": "bell", "name": "Bell", "components": [{"type": "Tests.SoundA"}]},
        {"id": "player", "name": "Player", "components": [{"type": "Tests.Player"}]},
        {"name": "Switch", "components": [{"type": "Tests.Switch", "_pressed": [
            {"target": "#player/Tests.Player", "method": "SetScale", "arg": "#cube"},
            {"target": "#player/Tests.Player", "method": "SetScale", "arg": "#cube/Engine.Transform"},
            {"target": "#player/Tests.Player", "method": "Play", "arg": "#cube"},
            {"target": "#player/Tests.Player", "method": "Play", "arg": "#bell"},
            {"target": "#player/Tests.Player", "method": "Play", "arg": "#cube/Tests.SoundB"}]}]}
    ]})");
    roots[3]->GetComponent<Switch>()->_pressed.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SetScale(GameObject) Cube", "SetScale(Transform) Cube",
                                                   "Play(SoundB) Cube", "Play(SoundA) Bell", "Play(SoundB) Cube"}));
}

TEST_F(EventTest, ACallOnADestroyedTargetIsSkipped) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "lamp", "name": "Lamp", "components": [{"type": "Tests.Lamp"}]},
        {"name": "Switch", "components": [{"type": "Tests.Switch", "_pressed": [{"target": "#lamp/Tests.Lamp", "method": "Toggle"}]}]}
    ]})");
    World::Current().Destroy(roots[0]);
    // The step lets the destruction take effect. The target's Ref is then empty, and Invoke
    // returns before it touches the method.
    _world.Step();
    roots[1]->GetComponent<Switch>()->_pressed.Invoke();
    EXPECT_TRUE(Journal().empty());
}

// The switch has one call to a lamp outside its tree, which is destroyed, and one to its own
// child. The copy has to do without the first and aim the second at its own child.
TEST_F(EventTest, AnObjectWhoseCallTargetIsDestroyedCanStillBeCopied) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "lamp", "name": "Lamp", "components": [{"type": "Tests.Lamp"}]},
        {"name": "Switch", "components": [{"type": "Tests.Switch", "_pressed": [
            {"target": "#lamp/Tests.Lamp", "method": "Toggle"},
            {"target": "#sw2/Tests.Lamp", "method": "Toggle"}]}],
         "children": [{"id": "sw2", "name": "Inner", "components": [{"type": "Tests.Lamp"}]}]}
    ]})");
    World::Current().Destroy(roots[0]);
    _world.Step();
    GameObject* copy = Instantiate(*roots[1]);
    ASSERT_NE(copy, nullptr);
    // Renamed so that the expected line can only come from the copy's child, not from the
    // original's.
    copy->transform().GetChild(0)->gameObject().SetName("Copied inner");
    copy->GetComponent<Switch>()->_pressed.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Copied inner.Toggle"}));
}

TEST_F(EventTest, BadCallsAreContentErrors) {
    // Each call is loaded as the sole entry of _pressed, an event without arguments, which is why
    // a "dynamic" call to SetLevel fails there although it works on _level. `expected` is a
    // fragment of the message, not the whole text.
    struct Case {
        const char* name;
        const char* call;
        const char* expected;
    } cases[] = {
        {"unknown method", R"({"target": "#lamp/Tests.Lamp", "method": "Explode"})", "has no method \"Explode\""},
        {"missing argument", R"({"target": "#lamp/Tests.Lamp", "method": "SetLevel"})", "needs an argument"},
        {"wrong constant kind", R"({"target": "#lamp/Tests.Lamp", "method": "SetLevel", "arg": "loud"})", "expected a number"},
        {"dynamic without an event argument", R"({"target": "#lamp/Tests.Lamp", "method": "SetLevel", "dynamic": true})",
         "need an event with an argument"},
        {"dynamic that is not a boolean",
         R"({"target": "#lamp/Tests.Lamp", "method": "Toggle", "dynamic": 1})",
         "field _pressed[0].dynamic: expected a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tail closes, from the inside out, the call list and its component, the component
        // list and its object, then the object list and the document.
        const std::string json = std::string(R"({"objects": [{"id": "lamp", "name": "Lamp", "components": [{"type": "Tests.Lamp"}]},
            {"name": "Switch", "components": [{"type": "Tests.Switch", "_pressed": [)") + c.call + "]}]}]}";
        try {
            _world.LoadObjects(json);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "expected a content error";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
            // The path must lead to the entry at fault. Matching its beginning is enough, so
            // "field _pressed[0].dynamic" passes as well.
            EXPECT_NE(std::string(error.what()).find("field _pressed[0]"), std::string::npos) << error.what();
        }
    }
}

// Here "#lamp" is the id of a component on the same object, so the target lies inside what is
// copied and the copy must call its own Lamp.
TEST_F(EventTest, ACopyCallsIntoTheCopy) {
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "root", "name": "Original", "components": [
            {"type": "Tests.Lamp", "id": "lamp"},
            {"type": "Tests.Switch", "_pressed": [{"target": "#lamp", "method": "Say", "arg": "x"}]}]}
    ]})");
    GameObject* copy = Instantiate(*roots[0]);
    // Lamp reads the name when it is called, so renaming after the copy is enough to tell the two
    // apart.
    copy->SetName("Copy");
    copy->GetComponent<Switch>()->_pressed.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Copy.Say x"}));
}

// Changes the code listeners of a switch's event from a persistent call of that same event.
class Rewirer : public Behaviour {
public:
    static void Reflect(TypeBuilder<Rewirer>& t) {
        t.Field("_switch", &Rewirer::_switch)
            .Method("Rewire", &Rewirer::Rewire)
            .Method("UnloadAll", &Rewirer::UnloadAll);
    }
    // Needs _switch to be set. The listener is found again by the same receiver and method it was
    // added with.
    void Rewire() {
        _switch->_pressed.RemoveListener(this, &Rewirer::Old);
        _switch->_pressed.AddListener(this, &Rewirer::New);
    }
    // Unloads the scene at once, the switch with it.
    void UnloadAll() { World::Current().UnloadScene(World::Current().activeScene()); }
    void Old() { Journal().push_back("old listener"); }
    void New() { Journal().push_back("new listener"); }

    Ref<Switch> _switch;
};

// Event::Invoke copies the listeners before the first persistent call runs. In the first round
// Rewire swaps Old for New, but the copy still holds Old. In the second round the copy holds one
// New; Rewire adds another, which would only be heard in a third round, so a single line is
// expected.
TEST_F(EventTest, PersistentCallsAndListenersRunOverTheListsAsTheInvokeBegan) {
    TypeRegistry::Instance().Register<Rewirer>("Tests.Rewirer");
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "sw", "name": "Switch", "components": [{"type": "Tests.Switch",
            "_pressed": [{"target": "#rw/Tests.Rewirer", "method": "Rewire"}]}]},
        {"id": "rw", "name": "Rewirer", "components": [{"type": "Tests.Rewirer", "_switch": "#sw"}]}
    ]})");
    auto* sw = roots[0]->GetComponent<Switch>();
    auto* rewirer = roots[1]->GetComponent<Rewirer>();
    sw->_pressed.AddListener(rewirer, &Rewirer::Old);
    sw->_pressed.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"old listener"}))
        << "changes count from the next invoke";
    Journal().clear();
    sw->_pressed.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new listener"}));
}

// UnloadAll frees the switch, and its event with it, while Invoke is still running. Invoke can
// finish because it works on its own shared pointer to the calls and its own copy of the
// listeners, and touches no member afterwards.
TEST_F(EventTest, ACallThatDestroysTheEventsOwnerAtOnceEndsTheInvokeSafely) {
    TypeRegistry::Instance().Register<Rewirer>("Tests.Rewirer");
    // The Rewirer gets no "_switch" this time, as UnloadAll does not use it.
    const auto roots = _world.LoadObjects(R"({"objects": [
        {"id": "sw", "name": "Switch", "components": [{"type": "Tests.Switch",
            "_pressed": [{"target": "#rw/Tests.Rewirer", "method": "UnloadAll"}]}]},
        {"id": "rw", "name": "Rewirer", "components": [{"type": "Tests.Rewirer"}]}
    ]})");
    auto* sw = roots[0]->GetComponent<Switch>();
    // The lambda captures nothing, so it can run after the switch is gone.
    sw->_pressed.AddListener(Listener<>::Of([] { Journal().push_back("code listener"); }));
    // `sw` dangles once the scene is unloaded, so the check below goes through a Ref, which turns
    // empty instead.
    const Ref<Switch> handle = sw;
    sw->_pressed.Invoke();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"code listener"}))
        << "the listeners of the invoke's start still run";
}

}  // namespace
}  // namespace Engine
