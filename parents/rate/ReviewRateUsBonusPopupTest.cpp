/*
 * Drives the review popup offline through show, tap and hide, in a scene with the bonus controller
 * and a connection-error popup. The fixture loads the scene through StartRunWith and keeps
 * pointers to the panels and the rate button; the test then steps time between taps to reach the
 * states where the handlers are absent or attached.
 */
#include "parents/rate/ReviewRateUsBonusPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITypes.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "parents/popups/PopupsTypes.h"
#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUsBonusVersion.h"
#include "parents/rate/RateUsRuns.h"

namespace Curova::Rate {
namespace {

// The pointers refer to objects of the current world, so they hold only until the next run is
// started.
class ReviewPopupRuns : public Testing::RateUsRuns {
protected:
    void StartRunWithPopup() {
        // StartRunWith registers only the net and rate types, so the UI and popup types have to be
        // there before it loads the scene.
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Molarix::UI::RegisterPopupsTypes(Engine::TypeRegistry::Instance());
        // The text opens with a comma because it is appended to an object list that already holds
        // the controller.
        StartRunWith("Curova.Rate.RateUsBonusVersion", R"(,
          {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}], "children": [
            {"name": "Review", "rect": {}, "components": [{"type": "Curova.Rate.ReviewRateUsBonusPopup", "_content": "#panel",
               "_closeButton": "#close/Engine.UI.Button", "_showRateButton": "#rate/Engine.UI.Button",
               "_connectionErrorPopup": "#error/Molarix.UI.ConnectionErrorPopup"}],
             "children": [{"id": "panel", "name": "Panel", "active": false, "rect": {}, "children": [
               {"id": "close", "name": "Close", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
               {"id": "rate", "name": "Rate", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]},
            {"id": "error", "name": "Error", "rect": {}, "components": [{"type": "Molarix.UI.ConnectionErrorPopup", "_content": "#errorPanel"}],
             "children": [{"id": "errorPanel", "name": "Panel", "rect": {}}]}]})");
        _panel = &Engine::FindFirstObjectOfType<ReviewRateUsBonusPopup>()->transform().Find("Panel")->gameObject();
        _rate = _panel->transform().Find("Rate")->gameObject().GetComponent<Engine::UI::Button>();
        _errorPanel = &Engine::FindFirstObjectOfType<Molarix::UI::ConnectionErrorPopup>()->transform().Find("Panel")->gameObject();
    }

    Engine::GameObject* _panel = nullptr;
    Engine::GameObject* _errorPanel = nullptr;
    Engine::UI::Button* _rate = nullptr;
};

TEST_F(ReviewPopupRuns, ItsButtonsWaitForTheShowAndOfflineTheRateButtonShowsTheConnectionError) {
    StartRunWithPopup();
    // The probe runs only after the rate tap, so being offline does not stop the popup from
    // showing.
    SetOnline(false);
    EnterMiniGame();
    RateUs::Instance()->MenuOpened().Invoke();
    EXPECT_TRUE(_panel->activeSelf()) << "the review popup shows";
    // No frame has passed since the show started, so OnShowEnd has not attached the handler yet.
    _rate->Press();
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime()) << "a tap during the show does nothing";
    // Time for the show to end and OnShowEnd to attach the handlers.
    _world->StepSeconds(0.5f);
    _rate->Press();
    EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
    // The error appears only after the probe has been answered, so the test steps until then
    // instead of for a fixed time.
    EXPECT_TRUE(_world->StepWhile([&] { return !_errorPanel->activeSelf(); }));
    _world->StepSeconds(0.6f);
    EXPECT_FALSE(_panel->activeSelf());
    // The offline branch does not call ForceShowRate, which is what would raise the counted event.
    EXPECT_EQ(_requests, 0) << "no gate without a connection";
}

}  // namespace
}  // namespace Curova::Rate
