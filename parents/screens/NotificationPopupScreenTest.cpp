/*
 * Drives the popup with simulated touches and stepped time in a small loaded scene. The fixture
 * builds the canvas, the popup and an inactive panel with one button, and keeps raw pointers into
 * that scene. The tests start ShowAsync, step the world past the show, then either tap or cancel,
 * and look at the task's state and at whether the panel is active.
 */
#include "parents/screens/NotificationPopupScreen.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UITypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Molarix::UI {
namespace {

class NotificationPopupScreenTest : public ::testing::Test {
protected:
    NotificationPopupScreenTest() {
        // The types must be registered before LoadObjects, which looks up components by these
        // names.
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterScreensTypes(Engine::TypeRegistry::Instance());
        // An "OK" button 300 by 150 in the middle of the panel; no ConfirmButtons set.
        auto roots = _world.LoadObjects(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
          {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
           "children": [
            {"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Molarix.UI.NotificationPopupScreen", "_content": "#panel"}],
             "children": [
              {"id": "panel", "name": "Panel", "active": false, "rect": {"sizeDelta": [800, 500]},
               "components": [{"type": "Engine.UI.Image"}],
               "children": [{"name": "Ok", "rect": {"sizeDelta": [300, 150]},
                             "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]}]})");
        // Root 1 is the canvas; root 0 is the event system, which the taps need.
        _popup = roots.at(1)->transform().Find("Popup")->gameObject().GetComponent<NotificationPopupScreen>();
        _panel = &roots.at(1)->transform().Find("Popup/Panel")->gameObject();
        _world.Step();
    }

    // Press and release are stepped separately, so the button sees them in two different frames.
    // The middle of the screen lies on the button, which is centred in the panel.
    void TapMiddle() {
        const Engine::Vector2 middle{Engine::Screen::width() / 2.f, Engine::Screen::height() / 2.f};
        Engine::InputInjector::BeginTouch(1, middle);
        _world.Step();
        Engine::InputInjector::EndTouch(1, middle);
        _world.Step();
    }

    Engine::Testing::TestWorld _world;
    NotificationPopupScreen* _popup = nullptr;
    Engine::GameObject* _panel = nullptr;
};

// The single button found sits under the inactive panel, so this also covers the search through
// inactive children. The default token is never cancelled, which leaves the tap as the one way to
// end the wait.
TEST_F(NotificationPopupScreenTest, TakesItsChildrensButtonsAndHidesAfterATapOnOne) {
    ASSERT_EQ(_popup->ConfirmButtons().size(), 1u);
    auto shown = _popup->ShowAsync({});
    _world.StepSeconds(0.5f);
    EXPECT_FALSE(shown.IsCompleted()) << "waits for the button";
    EXPECT_TRUE(_panel->activeSelf());
    TapMiddle();
    _world.StepSeconds(0.5f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(_panel->activeSelf());
}

TEST_F(NotificationPopupScreenTest, ATokenCancelledWhileItWaitsEndsItWithoutHiding) {
    Engine::Async::CancellationTokenSource source;
    auto shown = _popup->ShowAsync(source.token());
    _world.StepSeconds(0.5f);
    source.Cancel();
    _world.StepSeconds(0.5f);
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_TRUE(_panel->activeSelf());
    // The panel still rests at its shown position, so no hide has begun to move it.
    EXPECT_FLOAT_EQ(_panel->transform().localPosition().y, 0);
}

}  // namespace
}  // namespace Molarix::UI
