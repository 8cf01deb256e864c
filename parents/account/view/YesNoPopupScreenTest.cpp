/*
 * Drives the popup with simulated touches in a stepped world and checks both the answer and
 * whether the screen behind can be used. The fixture loads a scene with a chosen slide duration,
 * and a full-screen button behind the popup counts the taps that get through, which shows when the
 * popup blocks input. Tests start a task, step the world past the slide, tap or cancel, and then
 * look at the task and the content. The last test stands apart and checks a registered type name.
 */
#include "parents/account/view/YesNoPopupScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITypes.h"
#include "parents/account/view/AccountViewTypes.h"

namespace Monetization::Account::View {
namespace {

// A full-screen button behind a popup whose 900 by 400 panel sits in the middle of the 1920 by
// 1080 screen when shown, with two yes buttons and one no button in a row.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"id": "behind", "name": "Behind", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
    {"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Monetization.Account.View.YesNoPopupScreen", "_content": "#content",
                     "_fadeScreen": "#fade/Engine.UI.CanvasGroup", "_showDuration": DURATION, "_hideDuration": DURATION,
                     "YesButtons": ["#yes1/Engine.UI.Button", "#yes2/Engine.UI.Button"],
                     "NoButtons": ["#no/Engine.UI.Button"]}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup", "blocksRaycasts": false}, {"type": "Engine.UI.Image"}]},
      {"id": "content", "name": "Content", "active": false, "rect": {"sizeDelta": [900, 400]},
       "components": [{"type": "Engine.UI.Image"}],
       "children": [
        {"id": "yes1", "name": "Yes1", "rect": {"anchoredPosition": [-300, 0], "sizeDelta": [200, 150]},
         "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "yes2", "name": "Yes2", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 150]},
         "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "no", "name": "No", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [200, 150]},
         "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]}]})";

// Screen points of the button centres. The panel is centred on (960, 540), so Yes1 with its offset
// of -300 is at x 660 and No with +300 is at x 1260.
constexpr Engine::Vector2 kYes1{660, 540};
constexpr Engine::Vector2 kYes2{960, 540};
constexpr Engine::Vector2 kNo{1260, 540};
// Lies outside the panel, which spans x 510 to 1410 and y 340 to 740, so a tap here meets the
// Behind button unless the popup blocks input.
constexpr Engine::Vector2 kCorner{100, 100};

class YesNoPopupScreenTest : public ::testing::Test {
protected:
    // Builds a fresh world and looks up the popup's parts again, since the pointers kept in the
    // fixture belong to the world just destroyed. A test may therefore call it several times.
    void Load(float duration = 0.3f) {
        _world.reset();
        _world.emplace();
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterAccountViewTypes(Engine::TypeRegistry::Instance());
        std::string scene = kScene;
        // Replaces both DURATION marks, 8 characters each, with the number as text, for example
        // 0.300000. The loop ends because the inserted digits never contain the mark.
        for (std::size_t at; (at = scene.find("DURATION")) != std::string::npos;) scene.replace(at, 8, std::to_string(duration));
        // Root 0 is the EventSystem and root 1 the Canvas, so the paths below start at the canvas.
        Engine::Transform& canvas = _world->LoadObjects(scene).at(1)->transform();
        _popup = canvas.Find("Popup")->gameObject().GetComponent<YesNoPopupScreen>();
        _content = &canvas.Find("Popup/Content")->gameObject();
        _fade = canvas.Find("Popup/Fade")->gameObject().GetComponent<Engine::UI::CanvasGroup>();
        _behindClicks = 0;
        canvas.Find("Behind")->gameObject().GetComponent<Engine::UI::Button>()->onClick().AddListener(
            Engine::Listener<>::Of([this] { ++_behindClicks; }));
        _world->Step();
    }

    // Press and release each get a step of their own, so they are handled in separate frames.
    void Tap(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, at);
        _world->Step();
        Engine::InputInjector::EndTouch(1, at);
        _world->Step();
    }
    // Performs a real tap, so each call also moves the world on by two steps. It compares counts
    // because earlier taps may already have reached the button.
    bool TapReachesBehind() {
        const int before = _behindClicks;
        Tap(kCorner);
        return _behindClicks > before;
    }
    // Asks for both signs of a finished hide: the content is inactive and stands at exactly y
    // -2048.
    bool IsHidden() const { return !_content->activeSelf() && _content->transform().localPosition().y == -2048; }

    std::optional<Engine::Testing::TestWorld> _world;
    YesNoPopupScreen* _popup = nullptr;
    Engine::GameObject* _content = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    int _behindClicks = 0;
};

TEST_F(YesNoPopupScreenTest, EachYesButtonAnswersTrueTheNoButtonFalseAndThePopupHidesAfterward) {
    struct Case {
        const char* name;
        Engine::Vector2 button;
        bool answer;
    } cases[] = {{"first yes", kYes1, true}, {"second yes", kYes2, true}, {"no", kNo, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so every button is tried on a popup that was never shown
        // before.
        Load();
        auto confirmation = _popup->AwaitForConfirmationAsync({});
        // 0.45 seconds outlast the slide of 0.3 seconds, so the content should be at rest at y 0.
        _world->StepSeconds(0.45f);
        EXPECT_FLOAT_EQ(_content->transform().localPosition().y, 0);
        EXPECT_FALSE(TapReachesBehind()) << "the shown popup is modal";
        EXPECT_FALSE(confirmation.IsCompleted());

        // The two steps of the tap are enough for the answer but not for the hide of 0.3 seconds,
        // so the content is still active right after it.
        Tap(c.button);
        ASSERT_TRUE(confirmation.IsCompletedSuccessfully());
        EXPECT_EQ(confirmation.GetResult(), c.answer);
        EXPECT_TRUE(_content->activeSelf()) << "the answer comes before the hide has run";
        _world->StepSeconds(0.45f);
        EXPECT_TRUE(IsHidden());
        EXPECT_EQ(_fade->alpha(), 0);
        EXPECT_TRUE(TapReachesBehind());
    }
}

TEST_F(YesNoPopupScreenTest, ZeroDurationsShowAndHideWithoutTheSlideDelay) {
    Load(0);
    auto confirmation = _popup->AwaitForConfirmationAsync({});
    // Two frames take the place of the 0.45 seconds used elsewhere: with a duration of 0 the popup
    // needs a few frames but no waiting time.
    _world->StepFrames(2);
    EXPECT_FLOAT_EQ(_content->transform().localPosition().y, 0);
    Tap(kNo);
    ASSERT_TRUE(confirmation.IsCompletedSuccessfully());
    EXPECT_FALSE(confirmation.GetResult());
    _world->StepFrames(2);
    EXPECT_TRUE(IsHidden());
    EXPECT_TRUE(TapReachesBehind());
}

TEST_F(YesNoPopupScreenTest, ACancelledConfirmationEndsCancelledAndLeavesThePopupShown) {
    Load();
    Engine::Async::CancellationTokenSource source;
    auto confirmation = _popup->AwaitForConfirmationAsync(source.token());
    _world->StepSeconds(0.45f);
    source.Cancel();
    _world->Step();
    EXPECT_TRUE(confirmation.IsCanceled());
    // Longer than a hide takes, so a hide started by the cancellation would show up in the checks
    // below.
    _world->StepSeconds(0.45f);
    EXPECT_TRUE(_content->activeSelf());
    EXPECT_FLOAT_EQ(_content->transform().localPosition().y, 0);

    // The click waits ended with it: a later tap answers nobody and changes nothing.
    Tap(kYes1);
    EXPECT_TRUE(_content->activeSelf());
}

TEST_F(YesNoPopupScreenTest, AHideCancelledMidSlideStillStopsBlockingInput) {
    Load();
    _popup->ShowAsync({}).Forget();
    _world->StepSeconds(0.45f);
    Engine::Async::CancellationTokenSource source;
    auto hide = _popup->HideAsync(source.token());
    // Stops 0.2 seconds into a hide of 0.3 seconds, with the content still on its way. The
    // cancelled hide is expected to complete successfully, not as cancelled.
    _world->StepSeconds(0.2f);
    source.Cancel();
    _world->Step();
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_TRUE(TapReachesBehind()) << "the screen behind the popup can be used again";
}

TEST_F(YesNoPopupScreenTest, WaitsForTheButtonsWithoutShowingOrHiding) {
    Load(0);
    _popup->ShowAsync({}).Forget();
    _world->StepFrames(2);
    auto answer = _popup->AwaitForButtonsAsync({});
    Tap(kYes2);
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_TRUE(answer.GetResult());
    // More frames than a hide of zero duration needs (the zero duration test allows two), so
    // content that is still active means no hide was started.
    _world->StepFrames(3);
    EXPECT_TRUE(_content->activeSelf()) << "still shown";
}

TEST(AccountViewTypes, TheBaseScreenIsKnownUnderTheAccountTabsNameToo) {
    Engine::Testing::TestWorld world;
    Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
    RegisterAccountViewTypes(Engine::TypeRegistry::Instance());
    // The scene asks for the component by its account name, and a lookup by the C++ type from the
    // other namespace must find it.
    auto objects = world.LoadObjects(R"({"objects": [{"name": "Panel", "rect": {},
        "components": [{"type": "Monetization.Account.View.BaseScreen", "_showDuration": 0.5}]}]})");
    EXPECT_NE(objects.at(0)->GetComponent<Molarix::UI::BaseScreen>(), nullptr);
}

}  // namespace
}  // namespace Monetization::Account::View
