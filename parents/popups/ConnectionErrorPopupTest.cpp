/*
 * Drives the popup with injected touches and hand-stepped time, checking its order of animation,
 * takeover, closing and lifetime. A button behind the popup counts the taps that reach it, which
 * shows whether the dimming group is blocking. Each test gets a new scene in which Awake has
 * already hidden the popup.
 */
#include "parents/popups/ConnectionErrorPopup.h"

#include <gtest/gtest.h>

#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITypes.h"
#include "parents/popups/PopupsTypes.h"

namespace Molarix::UI {
namespace {

// A full-screen button behind the popup; the popup's panel holds a close button in its middle.
class ConnectionErrorPopupTest : public ::testing::Test {
protected:
    ConnectionErrorPopupTest() {
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterPopupsTypes(Engine::TypeRegistry::Instance());
        // The dimming group is the panel's parent, so its blocking setting also governs the close
        // button. "Behind" is listed before "Popup" and so lies under it. Positions and durations
        // are left out, so the class defaults apply.
        auto roots = _world.LoadObjects(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
          {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
           "children": [
            {"name": "Behind", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
            {"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Molarix.UI.ConnectionErrorPopup", "_fade": "#fade/Engine.UI.CanvasGroup",
                             "_content": "#panel", "_closeButtons": ["#close/Engine.UI.Button"]}],
             "children": [
              {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               "components": [{"type": "Engine.UI.CanvasGroup"}, {"type": "Engine.UI.Image"}],
               "children": [
                {"id": "panel", "name": "Panel", "rect": {"sizeDelta": [900, 600]}, "components": [{"type": "Engine.UI.Image"}],
                 "children": [{"id": "close", "name": "Close", "rect": {"sizeDelta": [300, 150]},
                               "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]}]}]})");
        // Root 0 is the event system, so the canvas is root 1.
        Engine::Transform& canvas = roots.at(1)->transform();
        _popupObject = &canvas.Find("Popup")->gameObject();
        _popup = _popupObject->GetComponent<ConnectionErrorPopup>();
        _fade = canvas.Find("Popup/Fade")->gameObject().GetComponent<Engine::UI::CanvasGroup>();
        _panel = &canvas.Find("Popup/Fade/Panel")->gameObject();
        canvas.Find("Behind")->gameObject().GetComponent<Engine::UI::Button>()->onClick().AddListener(
            Engine::Listener<>::Of([this] { ++_behindTaps; }));
        _world.Step();
    }

    // The press and the release each get their own step, so that both are processed. A tap
    // therefore also moves the animations on by two steps.
    void Tap(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, at);
        _world.Step();
        Engine::InputInjector::EndTouch(1, at);
        _world.Step();
    }
    // The centre of the close button once the panel rests at y 0.
    void TapClose() { Tap({960, 540}); }
    // Compares the count before and after, so earlier taps do not matter. The panel, 900 by 600
    // around (960, 540), spans x 510 to 1410 and y 240 to 840, so (100, 100) can only hit the
    // dimming image or the button behind.
    bool TapReachesBehind() {
        const int before = _behindTaps;
        Tap({100, 100});
        return _behindTaps > before;
    }
    float PanelY() const { return _panel->transform().localPosition().y; }

    Engine::Testing::TestWorld _world;
    Engine::GameObject* _popupObject = nullptr;
    ConnectionErrorPopup* _popup = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    Engine::GameObject* _panel = nullptr;
    int _behindTaps = 0;
};

TEST_F(ConnectionErrorPopupTest, FadesThenSlidesInAndStaysUntilItsCloseButtonIsTapped) {
    // The JSON leaves the panel active, so it was Awake that switched it off.
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), -2048);
    EXPECT_TRUE(TapReachesBehind());

    // An empty token makes the task follow the animation itself to its end.
    auto shown = _popup->ShowAsync({});
    _world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(_fade->alpha(), 1);
    EXPECT_FLOAT_EQ(PanelY(), -2048) << "the slide follows the fade";
    // 0.51 s in all, just past the show's end at 0.5 s.
    _world.StepSeconds(0.31f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(PanelY(), 0);
    _world.StepSeconds(10.f);
    EXPECT_TRUE(_panel->activeSelf()) << "no timer closes it";
    EXPECT_FALSE(TapReachesBehind());

    TapClose();
    // A hide also takes 0.5 s, so 0.6 s leaves a margin for the deactivation at its end.
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_FLOAT_EQ(_fade->alpha(), 0);
    EXPECT_TRUE(TapReachesBehind());
}

TEST_F(ConnectionErrorPopupTest, ASecondShowTakesOverAndTheFirstWaitEnds) {
    auto first = _popup->ShowAsync({});
    // 0.3 s is the 0.2 s fade plus a third of the slide, so the panel is caught on its way in.
    _world.StepSeconds(0.3f);
    const float partway = PanelY();
    // Kills the first call's sequence, which completes the first task although its slide never
    // arrived.
    auto second = _popup->ShowAsync({});
    _world.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FLOAT_EQ(PanelY(), partway) << "the new sequence fades first, from the current state";
    // Together with the step above this passes the second sequence's 0.5 s, counted from the
    // second call.
    _world.StepSeconds(0.5f);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(PanelY(), 0);
}

TEST_F(ConnectionErrorPopupTest, ACloseTapWhileSlidingInHidesFromWhereThePanelIs) {
    _popup->ShowAsync({}).Forget();
    while (PanelY() < -300) _world.Step();  // sliding, with the close button on screen
    // The button moves with the panel, so the tap is offset by the panel's y. The loop stops at
    // -300 or higher, which puts the button's centre at y 240 or more.
    Tap({960, 540 + PanelY()});
    // Had the panel already arrived, the test would prove nothing about closing during the slide,
    // so it stops here.
    ASSERT_LT(PanelY(), -100) << "tapped while still sliding";
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_TRUE(TapReachesBehind());
}

TEST_F(ConnectionErrorPopupTest, ACallerGoneMidShowLeavesThePopupShownAndClosable) {
    // A component on a separate object supplies a token that can be cancelled, which sends
    // ShowAsync through the race between animation and caller.
    Engine::GameObject* caller = Engine::GameObject::Create("Caller");
    auto* callerPart = caller->AddComponent<Engine::Behaviour>();
    auto wait = _popup->ShowAsync(Engine::Async::GetDestroyCancellationToken(*callerPart));
    // 0.25 s is 0.05 s into the slide, so the caller goes away while the panel is moving.
    _world.StepSeconds(0.25f);
    _world.world().Destroy(caller);
    _world.Step();
    _world.Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully()) << "the caller's wait ends at once";
    // Brings the time past 0.75 s, well beyond the end of a show that was not stopped.
    _world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PanelY(), 0) << "the animation ran on";
    EXPECT_FLOAT_EQ(_fade->alpha(), 1);
    // The popup's own token is still live, so the close button works without the caller.
    TapClose();
    _world.StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_TRUE(TapReachesBehind()) << "no half-shown fade left blocking";
}

TEST_F(ConnectionErrorPopupTest, DestroyingThePopupStopsItsAnimation) {
    auto shown = _popup->ShowAsync({});
    // 0.1 s is halfway through the fade, so the sequence is still running when the popup is
    // destroyed.
    _world.StepSeconds(0.1f);
    _world.world().Destroy(_popupObject);
    _world.Step();
    _world.Step();
    // Checks only for completion, since the cancelled wait does not count as a success.
    EXPECT_TRUE(shown.IsCompleted()) << "ends (cancelled, with the popup) and never hangs";
}

}  // namespace
}  // namespace Molarix::UI
