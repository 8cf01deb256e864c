/*
 * Checks how an Animator runs a controller: transitions, layers, state behaviours, clip events,
 * curves and the error report for a bad file. Most tests share a fixture that parses the kHero
 * controller, stores it in Assets under a path and loads a small object tree whose Animator names
 * that path. A test then sets parameters or calls Play, advances time and reads the current state,
 * the driven objects, the log or the call list. Time advances through the world's frames, or
 * through the animator's own Step where an exact delta matters. The call list is static, so it
 * must be cleared between tests.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Animation {
namespace {

// Behaviours are created from JSON by the animator, so a test holds no pointer to them; they
// report through this one list instead. It outlives a single test, and instances of several
// animators write to it in call order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Writes "enter|update|exit <state> <layer> <tag>" to Calls(); updates only when asked.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    // The names given here are the keys of the "$type" records in the controller JSON, so renaming
    // one means changing the JSON strings below as well.
    static void Reflect(TypeBuilder<RecordingBehaviour>& t) {
        t.Base<StateMachineBehaviour>().Field("_tag", &RecordingBehaviour::_tag).Field("_updates", &RecordingBehaviour::_updates);
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Record("enter", info, layer); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
        if (_updates) Record("update", info, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Record("exit", info, layer); }

private:
    void Record(const char* what, const AnimatorStateInfo& info, int layer) {
        Calls().push_back(std::string(what) + " " + info.name + " " + std::to_string(layer) + " " + _tag);
    }
    // Set per state in the JSON, so an entry shows which state's behaviour wrote it: "enter Idle 0
    // a" comes from Idle on layer 0, tagged "a".
    std::string _tag;
    // Off by default so that tests can compare the whole list without one entry per frame.
    bool _updates = false;
};

// Gives its animator another controller from inside a callback, then keeps using it.
class SwitchingBehaviour : public StateMachineBehaviour {
public:
    static void Reflect(TypeBuilder<SwitchingBehaviour>& t) {
        t.Base<StateMachineBehaviour>().Field("_to", &SwitchingBehaviour::_to);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetRuntimeAnimatorController(Assets::Current().Load<AnimatorController>(_to));
        // "Go" and "Start" exist in the controller this callback belongs to, not in kHero. These
        // two calls therefore depend on the old controller staying in use until the callback has
        // returned.
        animator.SetTrigger("Go");
        animator.Play("Start", 0, 0.f);
        Calls().push_back("switched, layers " + std::to_string(animator.layerCount()));
    }

private:
    // Asset path of the controller to switch to; it must already be loadable when the state is
    // entered.
    std::string _to;
};

// Sits on the animator's own object and collects the integer of the clip event it receives.
class EventReceiver : public Behaviour {
public:
    // Registration is what makes the method reachable: events look it up by name in the
    // TypeRegistry. As it takes an int, it is passed the event's "int" value, 7 for the event in
    // kHero.
    static void Reflect(TypeBuilder<EventReceiver>& t) { t.Method("OnStep", &EventReceiver::OnStep); }
    void OnStep(int foot) { steps.push_back(foot); }
    std::vector<int> steps;
};

constexpr const char* kHero = R"({
  "parameters": [
    {"name": "Happy", "type": "Trigger"}, {"name": "Ouch", "type": "Trigger"},
    {"name": "IsSick", "type": "Bool"}, {"name": "Level", "type": "Int", "default": 1},
    {"name": "Speed", "type": "Float"}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": {"length": 1, "loop": true,
                                 "curves": [{"path": "Body", "property": "position.x", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]}],
                                 "events": [{"time": 0.5, "function": "OnStep", "int": 7}]},
        "behaviours": [{"$type": "Tests.RecordingBehaviour", "_tag": "a"}],
        "transitions": [{"to": "Happy", "conditions": [{"parameter": "Happy", "mode": "If"}]},
                        {"to": "Sick", "conditions": [{"parameter": "IsSick", "mode": "If"},
                                                      {"parameter": "Level", "mode": "Greater", "threshold": 2}]}]},
       {"name": "Happy", "clip": {"length": 2},
        "behaviours": [{"$type": "Tests.RecordingBehaviour", "_tag": "b"}],
        "transitions": [{"to": "Idle", "conditions": [{"parameter": "Happy", "mode": "If"}]},
                        {"to": "Idle", "exitTime": 0.75}]},
       {"name": "Sick",
        "transitions": [{"to": "Idle", "conditions": [{"parameter": "IsSick", "mode": "IfNot"}]},
                        {"to": "Happy", "exitTime": 0.5, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1}]}]},
       {"name": "Ouch"}
     ],
     "anyState": [{"to": "Ouch", "conditions": [{"parameter": "Ouch", "mode": "If"}]}]},
    {"name": "Menu", "weight": 0, "states": [{"name": "Wave"}]},
    {"name": "Cabinet", "weight": 0.5,
     "states": [{"name": "Rest", "clip": {"length": 1, "curves": [{"path": "Body", "property": "position.y", "curve": [[0, 4]]}]}},
                {"name": "Wave", "behaviours": [{"$type": "Tests.RecordingBehaviour", "_tag": "c"}]}]}
  ]
})";

class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before the controller is read, because Read reports a
        // "$type" it does not know as an error. The registry is a singleton, so these
        // registrations are repeated for every test of the fixture.
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterAnimationTypes(registry);
        registry.Register<RecordingBehaviour>("Tests.RecordingBehaviour");
        registry.Register<EventReceiver>("Tests.EventReceiver");
        registry.Register<SwitchingBehaviour>("Tests.SwitchingBehaviour");
        Calls().clear();
        // Stored first, since the Animator loaded below refers to the controller by this path.
        Assets::Current().Adopt(AnimatorController::Read(Json::parse(kHero), "animators/Hero.json"), "animators/Hero.json");
        const auto roots = world.LoadObjects(R"({"objects": [{"id": "hero", "name": "Hero",
            "components": [{"type": "Engine.Animation.Animator", "_controller": "animators/Hero.json"},
                           {"type": "Tests.EventReceiver"}],
            "children": [{"name": "Body"}]}]})");
        hero = roots.at(0);
        animator = hero->GetComponent<Animator>();
        body = hero->transform().Find("Body");
    }

    std::string State(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }

    // Built before SetUp runs, and it holds the objects that the three pointers below borrow; they
    // must not be used once their object is destroyed.
    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* hero = nullptr;
    Animator* animator = nullptr;
    Transform* body = nullptr;
};

TEST_F(AnimatorFixture, TriggerIsConsumedByOneTransition) {
    world.Step();
    animator->SetTrigger("Happy");
    world.Step();
    EXPECT_EQ(State(), "Happy");
    world.Step();  // Happy -> Idle also listens to the trigger, which is spent
    EXPECT_EQ(State(), "Happy");
    // Set by hash and reset by name: both forms must address the same parameter. Without the
    // reset, the next step would take Happy back to Idle.
    animator->SetTrigger(Animator::StringToHash("Happy"));
    animator->ResetTrigger("Happy");
    world.Step();
    EXPECT_EQ(State(), "Happy");
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(AnimatorFixture, BoolAndIntConditionsMustAllHold) {
    // Idle moves to Sick when IsSick is true and Level is greater than 2. The first case fails the
    // bool alone, the second fails because 2 is not above 2, and the third meets both.
    struct Case {
        bool sick;
        int level;
        const char* expected;
    } cases[] = {{false, 5, "Idle"}, {true, 2, "Idle"}, {true, 3, "Sick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sick) + " " + std::to_string(c.level));
        // Puts the layer back in Idle, so a case does not start from where the one before it
        // ended.
        animator->Play("Idle", 0, 0.f);
        animator->SetBool("IsSick", c.sick);
        animator->SetInteger(Animator::StringToHash("Level"), c.level);
        world.Step();
        EXPECT_EQ(State(), c.expected);
    }
    EXPECT_TRUE(animator->GetBool("IsSick"));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    animator->SetBool("IsSick", false);
    world.Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeWaitsForTheNormalizedTime) {
    animator->Play("Happy");  // 2 s clip, leaves at 0.75 (1.5 s)
    // 1.4 of 2 seconds is 0.7, just short of the exit time. The further 0.2 seconds below make it
    // 0.8, which is past 0.75.
    world.StepSeconds(1.4f);
    EXPECT_EQ(State(), "Happy");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeWithConditionsOnAnEmptyState) {
    // Sick (no clip: one second) -> Happy at 0.5 when Speed > 1; the exit time stays reached.
    animator->Play("Sick");
    // Sick also returns to Idle as soon as IsSick is false, which is its default, so without this
    // line the state would be left before the exit time matters.
    animator->SetBool("IsSick", true);
    world.StepSeconds(0.8f);
    EXPECT_EQ(State(), "Sick");
    // At 0.8 the exit time of 0.5 has passed, and only Speed, 0 by default, has held the
    // transition back.
    animator->SetFloat("Speed", 2.f);
    world.Step();
    EXPECT_EQ(State(), "Happy");
}

TEST_F(AnimatorFixture, AnyStateTransitionReachesEveryStateButNotItself) {
    for (const char* from : {"Idle", "Happy", "Sick"}) {
        SCOPED_TRACE(from);
        // Leaves Ouch again, where the previous round ended; an any-state transition does not
        // re-enter its own destination unless canTransitionToSelf is set.
        animator->Play(from);
        animator->SetTrigger("Ouch");
        world.Step();
        EXPECT_EQ(State(), "Ouch");
    }
    Calls().clear();
    animator->SetTrigger("Ouch");
    world.Step();
    EXPECT_EQ(State(), "Ouch");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.f);  // not restarted
}

TEST_F(AnimatorFixture, PlayOnTheThirdLayerAndLayerWeightsByName) {
    ASSERT_EQ(animator->layerCount(), 3);
    const int cabinet = animator->GetLayerIndex("Cabinet");
    EXPECT_EQ(cabinet, 2);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(cabinet), 0.5f);
    animator->SetLayerWeight(animator->GetLayerIndex("Menu"), 1.f);
    // The first layer's weight is fixed at 1, so this call must have no effect.
    animator->SetLayerWeight(0, 0.f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.f);

    world.Step();
    animator->Play("Wave", 2);
    EXPECT_EQ(State(2), "Wave");
    EXPECT_EQ(State(1), "Wave");  // the Menu layer's only state, as before
    EXPECT_EQ(State(0), "Idle");
    // Play enters the state at once: the entry is there without another step.
    EXPECT_EQ(Calls().back(), "enter Wave 2 c");
    animator->Play("Wave", -1);  // the first layer with the state: Menu, where it is current already
    EXPECT_EQ(Calls().back(), "enter Wave 2 c");
}

TEST_F(AnimatorFixture, StateBehavioursExitTheOldStateBeforeEnteringTheNew) {
    world.Step();
    animator->SetTrigger("Happy");
    world.Step();
    // The full list, in order. Comparing all of it also shows that nothing was entered twice.
    const std::vector<std::string> expected = {"enter Idle 0 a", "exit Idle 0 a", "enter Happy 0 b"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(AnimatorFixture, BehavioursAreOwnedByEachAnimator) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Animator>()->SetRuntimeAnimatorController(Assets::Current().Load<AnimatorController>("animators/Hero.json"));
    world.Step();
    // Both animators share one controller, yet each has its own behaviour instance, so the same
    // entry appears once per animator.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "enter Idle 0 a"), 2);
}

TEST_F(AnimatorFixture, ControllerReplacedInACallbackTakesOverAtTheNextStep) {
    Assets::Current().Adopt(AnimatorController::Read(Json::parse(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Start", "behaviours": [{"$type": "Tests.SwitchingBehaviour", "_to": "animators/Hero.json"}]}]}]})"),
                                                     "animators/Switch.json"),
                            "animators/Switch.json");
    animator->SetRuntimeAnimatorController(Assets::Current().Load<AnimatorController>("animators/Switch.json"));
    world.Step();
    // Idle in kHero records its own entry, so finding this text last also shows that the new
    // controller has not entered its state yet.
    EXPECT_EQ(Calls().back(), "switched, layers 1");  // the callback still sees the controller it runs in
    EXPECT_EQ(State(), "Idle");                       // the next call outside callbacks takes the new one
    EXPECT_EQ(animator->layerCount(), 3);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(AnimatorFixture, AnimationEventCallsItsMethodOncePerLoop) {
    // The event at 0.5 of a 1 second loop falls at 0.5, 1.5 and 2.5 seconds. The 2 second step
    // below adds those at 3.5 and 4.5, making five.
    world.StepSeconds(3.f);
    EXPECT_EQ(hero->GetComponent<EventReceiver>()->steps, (std::vector<int>{7, 7, 7}));
    animator->Step(2.f);  // one long step passes two loops
    EXPECT_EQ(hero->GetComponent<EventReceiver>()->steps.size(), 5u);
}

TEST_F(AnimatorFixture, CurvesDriveChildrenAndBlendByLayerWeight) {
    animator->Step(0.25f);
    // The x curve rises by 2 per second, so 0.25 seconds give 0.5.
    EXPECT_NEAR(body->localPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body->localPosition().y, 2.f, 1e-5f);  // Cabinet layer at 0.5 over 0 towards 4
    animator->SetLayerWeight(2, 1.f);
    // A zero step leaves the time alone but applies the curves again, now with the new weight: y
    // goes all the way to 4.
    animator->Step(0.f);
    EXPECT_NEAR(body->localPosition().y, 4.f, 1e-5f);
    animator->Step(1.f);  // Idle loops: 1.25 s is 0.25 into the clip again
    EXPECT_NEAR(body->localPosition().x, 0.5f, 1e-5f);
}

TEST_F(AnimatorFixture, DisabledAnimatorHoldsItsStateAndTime) {
    world.StepSeconds(0.5f);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->SetEnabled(false);
    // Parameters can be set while the animator is disabled. The trigger is kept and takes effect
    // on the first step after enabling.
    animator->SetTrigger("Happy");
    world.StepSeconds(1.f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    animator->SetEnabled(true);
    world.Step();
    EXPECT_EQ(State(), "Happy");
}

TEST_F(AnimatorFixture, UnknownOrMistypedParametersWarnAndAreIgnored) {
    animator->SetTrigger("Missing");
    animator->SetFloat("IsSick", 1.f);
    EXPECT_EQ(animator->GetInteger("Speed"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not exist"), 1);
    // One warning for writing a float to the bool IsSick, one for reading the float Speed as an
    // integer, which returns 0.
    EXPECT_EQ(log.Count(LogLevel::Warning, "is not a"), 2);
    EXPECT_EQ(animator->GetInteger("Level"), 1);  // the default from the file
}

TEST(AnimatorCurves, ColourSpriteAndActiveCurvesDriveTheirObjects) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    RegisterAnimationTypes(TypeRegistry::Instance());
    RegisterRenderTypes(TypeRegistry::Instance());
    Texture2D texture(2, 2);
    // Stored under the paths that the sprite curve names; the pointers are kept to compare
    // identity later.
    Sprite* open = static_cast<Sprite*>(&Assets::Current().Adopt(Sprite::Create(texture, Rect(0, 0, 2, 2)), "sprites/open.png"));
    Sprite* closed = static_cast<Sprite*>(&Assets::Current().Adopt(Sprite::Create(texture, Rect(0, 0, 1, 1)), "sprites/closed.png"));
    Assets::Current().Adopt(AnimatorController::Read(Json::parse(R"({"layers": [{"states": [{"name": "Blink", "clip": {
        "curves": [{"path": "Eye", "property": "color.a", "curve": [[0, 1, -1, -1], [1, 0, -1, -1]]},
                   {"path": "Eye", "property": "sprite", "sprites": [[0, "sprites/open.png"], [0.5, "sprites/closed.png"]]},
                   {"path": "Tear", "property": "active", "curve": [[0, 0], [0.5, 1]]}]}}]}]})"),
                                                        "animators/Blink.json"),
                            "animators/Blink.json");
    const auto roots = world.LoadObjects(R"({"objects": [{"name": "Face",
        "components": [{"type": "Engine.Animation.Animator", "_controller": "animators/Blink.json"}],
        "children": [{"name": "Eye", "components": [{"type": "Engine.SpriteRenderer"}]}, {"name": "Tear", "active": false}]}]})");
    auto* animator = roots.at(0)->GetComponent<Animator>();
    auto* eye = roots[0]->transform().Find("Eye")->GetComponent<SpriteRenderer>();
    // Tear starts inactive, so its curve has to reach an object that is switched off.
    GameObject& tear = roots[0]->transform().Find("Tear")->gameObject();
    animator->Step(0.1f);
    EXPECT_NEAR(eye->color().a, 0.9f, 1e-5f);
    EXPECT_EQ(eye->sprite(), open);
    EXPECT_FALSE(tear.activeSelf());
    // Now at 0.6 seconds: alpha is 1 - 0.6 = 0.4, and the sprite and active keys at 0.5 have both
    // been passed.
    animator->Step(0.5f);
    EXPECT_NEAR(eye->color().a, 0.4f, 1e-5f);
    EXPECT_EQ(eye->sprite(), closed);
    EXPECT_TRUE(tear.activeSelf());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.f);
    EXPECT_EQ(log.failureCount() + log.Count(LogLevel::Warning), 0) << log.Dump();
}

TEST(AnimatorController, ProblemsOfAControllerFileAreListedTogether) {
    Testing::TestWorld world;
    RegisterAnimationTypes(TypeRegistry::Instance());
    try {
        // Each mistake is deliberate, including the misspelt "lenght". One entry can cause two
        // messages: the transition to "B" names a state that does not exist and has neither
        // conditions nor an exit time.
        AnimatorController::Read(Json::parse(R"({
          "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "N", "type": "Float"}, {"name": "N", "type": "Int"}],
          "layers": [{"name": "Base", "defaultState": "Nowhere", "states": [
            {"name": "A", "transitions": [{"to": "B"}, {"to": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]},
            {"name": "A", "behaviours": [{"$type": "Unknown.Behaviour"}], "clip": {"lenght": 1,
              "curves": [{"property": "sprite", "curve": [[0, 1]]}, {"property": "scale.w", "curve": [[0, 1]]}]}},
            {"name": "C", "transitions": [{"to": "A", "conditions": [{"parameter": "Gone", "mode": "If"}]}]}]}]})"),
                                 "animators/Bad.json");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // Every text must be found in the one exception, so reading has to go on after the first
        // problem and collect the rest before it throws.
        for (const char* expected : {"animators/Bad.json", "parameter \"N\" is named twice", "state \"A\" is named twice",
                                     "no state \"Nowhere\"", "no state \"B\"", "needs conditions or an \"exitTime\"",
                                     "does not fit", "Unknown.Behaviour", "unknown clip key \"lenght\"",
                                     "unknown parameter \"Gone\"", "needs \"sprites\"", "unknown property \"scale.w\""}) {
            EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
        }
    }
}

}  // namespace
}  // namespace Engine::Animation
