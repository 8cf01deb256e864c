/*
 * Checks the timing of the elephant cabinet's injection spot and syringes by stepping a small
 * scene in frames of 1/60 s. A shared base registers the types and makes tweens linear, and two
 * fixtures built on it load their own scenes. The spot tests read sprite alpha after shows and
 * hides, sent by signal or called directly. The syringe tests read animator states and the notes a
 * recorder takes when an out animation ends. Expected moments are bracketed by a frame or two,
 * since changes are seen only at frame steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenEngine.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/elephant/ElephantTypes.h"
#include "game/elephant/InjectionSpot.h"
#include "game/elephant/InjectionSpotSignalsDispatcher.h"
#include "game/elephant/SyringeLogic.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Elephant {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

constexpr float kFrame = 1.f / 60;

class ElephantCabinetTest : public Gameplay::Testing::SceneFixture {
protected:
    // Derived fixtures load their scenes in their own constructors, which run after this one, so
    // the types are known by then.
    ElephantCabinetTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Animation::RegisterAnimationTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterElephantTypes(registry);
        // With linear easing, half the fade time gives about half the alpha, which the bounds in
        // the tests rely on.
        Engine::Tween::TweenEngine::Current().SetDefaultEase(Engine::Tween::Ease::Linear);
    }

    Engine::Testing::LogCapture _log;
};

// A spot of two sprites, invisible, with the default timing, and the signal dispatcher.
class InjectionSpotTest : public ElephantCabinetTest {
protected:
    // Load returns the root objects in scene order, so back() is the spot, listed last. Both
    // sprites start at alpha 0, and the step lets the spot start listening before a test sends a
    // signal.
    InjectionSpotTest() {
        _spot = Load(R"({"objects": [
            {"id": "a", "name": "a", "components": [{"type": "Engine.SpriteRenderer", "color": [1, 1, 1, 0]}]},
            {"id": "b", "name": "b", "components": [{"type": "Engine.SpriteRenderer", "color": [1, 1, 1, 0]}]},
            {"id": "spot", "name": "Spot", "components": [{"type": "Curova.Elephant.InjectionSpot", "_renderers": ["#a", "#b"]},
              {"type": "Curova.Elephant.InjectionSpotSignalsDispatcher"}]}]})")
                    .back();
        _world.Step(kFrame);
    }
    float Alpha(const char* name) { return GameObject::Find(name)->GetComponent<Engine::SpriteRenderer>()->color().a; }
    InjectionSpot& Spot() { return *_spot->GetComponent<InjectionSpot>(); }
    InjectionSpotSignalsDispatcher& Signals() { return *_spot->GetComponent<InjectionSpotSignalsDispatcher>(); }

    GameObject* _spot = nullptr;
};

TEST_F(InjectionSpotTest, AShowFadesInAtOnceAndAHideWaitsHalfASecondThenFadesOut) {
    Signals().DispatchShow();
    // Half of the 0.35 s fade, plus a frame. Alpha should be near 0.5, and the wide bounds leave
    // room for frame rounding.
    _world.StepSeconds(0.175f + kFrame, kFrame);
    EXPECT_GT(Alpha("a"), 0.2f) << "fading in at once";
    EXPECT_LT(Alpha("a"), 0.8f);
    // About 0.39 s in total, past the end of the fade.
    _world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(Alpha("a"), 1);
    EXPECT_EQ(Alpha("b"), 1);

    Signals().DispatchHide();
    // Stops one frame short of the 0.5 s delay, so the fade-out must not have begun.
    _world.StepSeconds(0.5f - kFrame, kFrame);
    EXPECT_EQ(Alpha("a"), 1) << "fully visible for half a second";
    // Brings the time since the hide to about 0.69 s: 0.5 s of delay and roughly half of the fade.
    _world.StepSeconds(0.175f + 2 * kFrame, kFrame);
    EXPECT_LT(Alpha("a"), 0.9f);
    EXPECT_GT(Alpha("a"), 0.1f);
    _world.StepSeconds(0.2f, kFrame);
    EXPECT_EQ(Alpha("a"), 0) << "faded out in 0.35 s";
    EXPECT_EQ(Alpha("b"), 0);
}

TEST_F(InjectionSpotTest, AnInactiveSpotIgnoresTheSignalsButAnswersDirectCalls) {
    // Deactivating the spot runs OnDisable, which removes its listeners, so the dispatch below
    // does not reach it.
    _spot->SetActive(false);
    Signals().DispatchShow();
    _world.StepSeconds(1.f, kFrame);
    EXPECT_EQ(Alpha("a"), 0);
    // A direct call needs no listener, and the fade still plays although the object is inactive.
    Spot().ShowSpot();
    _world.StepSeconds(1.f, kFrame);
    EXPECT_EQ(Alpha("a"), 1);
}

// The show fades from 0 to 0.35 s and the hide from 0.5 to 0.85 s, so with the default timing the
// two do not overlap.
TEST_F(InjectionSpotTest, AShowThenAHideRunBothAndTheLaterFadeWins) {
    Spot().ShowSpot();
    Spot().HideSpot();
    _world.StepSeconds(0.5f - kFrame, kFrame);
    EXPECT_EQ(Alpha("a"), 1) << "the show ran to its end";
    // About 0.88 s in total, just past the end of the hide at 0.85 s.
    _world.StepSeconds(0.4f, kFrame);
    EXPECT_EQ(Alpha("a"), 0);
}

// Two syringes whose animators have different trigger names ("Inject"/"Out" and "Push"/"Pull");
// each trigger moves its animator to the state of that name. The out clip lasts 0.8 s.
class SyringeTest : public ElephantCabinetTest {
protected:
    // The controllers and the clip are written before Load, because the syringes in the scene
    // refer to them by path.
    SyringeTest() {
        AddController("animators/Plain.json", "Inject", "Out");
        AddController("animators/Other.json", "Push", "Pull");
        _content.Write("out.clip.json", R"({"length": 0.8})");
        Load(R"({"objects": [)" + RecorderObject("ended") + "," + Syringe("plain", "animators/Plain.json", "") + "," +
             Syringe("other", "animators/Other.json",
                     R"(, "_injectAnimationTrigger": "Push", "_outAnimationTrigger": "Pull")") +
             "]}");
        _world.Step(kFrame);
    }
    // Builds a one-layer controller whose states and triggers share their names. The transitions
    // start from any state, so a trigger works whether the syringe is idle or already in another
    // state.
    void AddController(const std::string& path, const std::string& inject, const std::string& out) {
        const auto trigger = [](const std::string& name) {
            return R"({"to": ")" + name + R"(", "conditions": [{"parameter": ")" + name + R"(", "mode": "If"}]})";
        };
        _content.Write(path, R"({"parameters": [{"name": ")" + inject + R"(", "type": "Trigger"},
                {"name": ")" + out + R"(", "type": "Trigger"}],
            "layers": [{"states": [{"name": "Idle"}, {"name": ")" + inject + R"("}, {"name": ")" + out + R"("}],
                        "anyState": [)" + trigger(inject) + "," + trigger(out) + "]}]}");
    }
    // The names text is pasted in before the component's closing brace, so it is either empty,
    // which keeps the default triggers, or starts with a comma.
    static std::string Syringe(const std::string& id, const std::string& controller, const std::string& names) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
            {"type": "Engine.Animation.Animator", "_controller": ")" + controller + R"("},
            {"type": "Curova.Elephant.SyringeLogic", "_syringeAnimator": "#)" + id + R"(",
             "_outAnimationClip": "out.clip.json", "_outAnimationEnded": )" + R"([{"target": "#ended/Tests.Framework.Recorder", "method": "Note"}])" + names + "}]}";
    }
    SyringeLogic& Logic(const char* id) { return *GameObject::Find(id)->GetComponent<SyringeLogic>(); }
    std::string State(const char* id) {
        return GameObject::Find(id)->GetComponent<Engine::Animation::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(SyringeTest, EachSyringeSetsItsOwnTriggers) {
    Logic("plain").PlayInjectAnimation();
    Logic("other").PlayInjectAnimation();
    _world.Step(kFrame);
    EXPECT_EQ(State("plain"), "Inject");
    // This controller has no "Inject" parameter, so reaching "Push" shows that the name set in the
    // scene replaced the default.
    EXPECT_EQ(State("other"), "Push");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(SyringeTest, TheOutAnimationsEndIsReportedAfterTheClipsLength) {
    Logic("other").PlayOutAnimation();
    // One frame short of the clip's 0.8 s: the state has changed, but the end is not reported yet.
    // Two more frames pass the mark.
    _world.StepSeconds(0.8f - kFrame, kFrame);
    EXPECT_EQ(State("other"), "Pull");
    EXPECT_TRUE(Notes().empty());
    _world.StepSeconds(2 * kFrame, kFrame);
    EXPECT_EQ(Notes(), Strings{"ended"});

    Logic("plain").PlayOutAnimation();
    // Destroyed while its report is still waiting. The list below keeps its single entry, which
    // came from the other syringe.
    Engine::World::Current().Destroy(GameObject::Find("plain"));
    _world.StepSeconds(1.f, kFrame);
    EXPECT_EQ(Notes(), Strings{"ended"}) << "a destroyed syringe reports nothing";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Elephant
