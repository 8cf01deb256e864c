/*
 * Runs RoundTransition in a small test world, built from a JSON scene and assets written to
 * temporary content. Scene events call a Recorder, so the tests check which completions fired and
 * in what order, next to the mask value and the image state. Time moves only through the world's
 * steps, and linear easing makes the expected mask values easy to work out: 2 units per second for
 * a full show.
 */
#include "game/shell/RoundTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/shell/ShellTypes.h"

namespace Curova::Transitions {
namespace {

using Framework::Testing::Recorder;
using Notes = std::vector<std::string>;

// A transition over a full-screen image; its events note "showed" and "hided". Each show or hide
// takes one second, linear, between mask values 0 and 2.
constexpr const char* kScene = R"({"objects": [
    {"id": "recorder", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
    {"id": "canvas", "name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}], "children": [
        {"id": "content", "name": "Content", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
         "children": [{"id": "cover", "name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                       "components": [{"type": "Engine.UI.Image"}]}]}]},
    {"name": "Transition", "components": [{"type": "Curova.Transitions.RoundTransition",
        "_transitionData": "transitions/Round.asset.json", "_content": "#content", "_transitionImage": "#cover",
        "_onShowed": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "showed"}],
        "_onHided": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "hided"}]}]}
]})";

// Loads the scene and steps it once for every test, so that a test body begins with Start done and
// the transition hidden.
class RoundTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before the assets and the scene that name them are loaded.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::UI::RegisterUITypes(registry);
        Engine::Tween::RegisterTweenTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        Shell::RegisterShellTypes(registry);
        _content.Write("shaders/Transition.asset.json",
                       R"({"$type": "Engine.Shader", "effect": "TransitionMask"})");
        _content.Write("materials/Transition.asset.json",
                       R"({"$type": "Engine.Material", "shader": "shaders/Transition.asset.json"})");
        // Sets the spread to 0.3, unlike the default 0.25, so that a test can tell that the asset
        // was read. The mask range and the duration are left at their defaults.
        _content.Write("transitions/Round.asset.json", R"({"$type": "Curova.Transitions.RoundTransitionData",
            "_transitionMaterial": "materials/Transition.asset.json", "_transitionColor": [0.2, 0.4, 0.6, 1],
            "_maskSpread": 0.3, "_showEaseType": "Linear", "_hideEaseType": "Linear"})");
        const auto roots = _world.LoadObjects(kScene);
        // The roots follow the order of the scene's list: recorder 0, canvas 1, transition 2.
        _transition = roots[2]->GetComponent<RoundTransition>();
        // The notes are reached through a static call and not through the fixture, so they are
        // emptied before the test starts.
        Recorder::Notes().clear();
        _world.Step();  // Start, which activates the content
        // Found after the step, once its parent content has been activated.
        _image = Engine::GameObject::Find("Cover")->GetComponent<Engine::UI::Image>();
    }

    float MaskValue() const {
        return _transition->material()->GetFloat(Engine::Shader::PropertyToID("_MaskValue"));
    }

    Engine::Testing::TestWorld _world;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::LogCapture _log;
    RoundTransition* _transition = nullptr;
    Engine::UI::Image* _image = nullptr;
};

TEST_F(RoundTransitionTest, StartsHiddenWithItsOwnCopyOfTheMaterial) {
    ASSERT_NE(_transition->material(), nullptr);
    EXPECT_EQ(_image->material(), _transition->material());
    // The image must show the copy and not the asset, or animating would change the asset for its
    // other users.
    EXPECT_NE(_image->material(),
              Engine::Assets::Current().Load<Engine::Material>("materials/Transition.asset.json"));
    EXPECT_FALSE(_image->enabled());
    EXPECT_FLOAT_EQ(MaskValue(), 0);
    EXPECT_FLOAT_EQ(_transition->material()->GetFloat(Engine::Shader::PropertyToID("_MaskSpread")), 0.3f);
    const Engine::Color color =
        _transition->material()->GetColor(Engine::Shader::PropertyToID("_TransitionColor"));
    EXPECT_FLOAT_EQ(color.b, 0.6f);
}

TEST_F(RoundTransitionTest, ShowsAndHidesOverTheDuration) {
    _transition->Show();
    EXPECT_TRUE(_image->enabled());
    _world.StepSeconds(0.5f);
    // Half of the second covers half of the range, 0 to 2, hence 1. The tolerance of 0.05 allows
    // for 0.025 seconds of frame rounding.
    EXPECT_NEAR(MaskValue(), 1, 0.05f);
    EXPECT_EQ(Recorder::Notes(), Notes{});
    // Brings the total to 1.05 seconds, just past the end, so the value has landed exactly on 2.
    _world.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(MaskValue(), 2);
    EXPECT_EQ(Recorder::Notes(), Notes{"showed"});

    _transition->Hide();
    _world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(MaskValue(), 0);
    EXPECT_FALSE(_image->enabled());
    EXPECT_EQ(Recorder::Notes(), (Notes{"showed", "hided"}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(RoundTransitionTest, AnInterruptedShowNeverFiresAndTheHideContinuesFromWhereItWas) {
    _transition->Show();
    _world.StepSeconds(0.5f);
    const float reached = MaskValue();
    _transition->Hide();
    _world.Step();
    // The hide starts near 1 and needs a full second to reach 0, so one step lowers the value only
    // a little. Falling below the reached value rules out a jump to 2, and staying above 0.8 rules
    // out a jump to 0.
    EXPECT_LT(MaskValue(), reached);
    EXPECT_GT(MaskValue(), 0.8f) << "no jump back to either end";
    _world.StepSeconds(1.05f);
    // Had the interrupted show completed as well, "showed" would be in the list.
    EXPECT_EQ(Recorder::Notes(), Notes{"hided"});
    EXPECT_FLOAT_EQ(MaskValue(), 0);
}

TEST_F(RoundTransitionTest, ShowingTwiceFiresOnlyTheSecondCompletion) {
    _transition->Show();
    _world.StepSeconds(0.5f);
    _transition->Show();
    // This is 1.4 seconds after the first show, which would have ended at 1.0; the second ends at
    // 1.5, so nothing has fired yet.
    _world.StepSeconds(0.9f);
    EXPECT_EQ(Recorder::Notes(), Notes{}) << "the second show takes its whole duration";
    _world.StepSeconds(0.15f);
    EXPECT_EQ(Recorder::Notes(), Notes{"showed"});
}

TEST_F(RoundTransitionTest, HidingWhileHiddenStillTakesTheWholeDuration) {
    // The mask tweens from 0 to 0, so only the event's timing shows that the duration was kept.
    _transition->Hide();
    _world.StepSeconds(0.9f);
    EXPECT_EQ(Recorder::Notes(), Notes{});
    _world.StepSeconds(0.15f);
    EXPECT_EQ(Recorder::Notes(), Notes{"hided"});
}

TEST_F(RoundTransitionTest, DestroyedMidwayItFiresNothing) {
    _transition->Show();
    _world.StepSeconds(0.5f);
    _world.world().Destroy(&_transition->gameObject());
    // Long enough for the show to have completed, had its tween survived the component.
    _world.StepSeconds(1.0f);
    EXPECT_EQ(Recorder::Notes(), Notes{});
    // The image sits under the canvas, a different root, so it is still there to be checked.
    EXPECT_EQ(_image->material(), nullptr) << "the copy went with the component";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Transitions
