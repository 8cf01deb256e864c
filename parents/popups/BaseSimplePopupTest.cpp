/*
 * Checks the popup's hooks, tap blocking and timing in a small scene loaded from JSON, using a
 * subclass that logs its hooks. Time is stepped by hand, so the expectations sit just before or
 * after known moments: a fade ends 0.3 s after its call and a slide 0.4 s after it.
 */
#include "parents/popups/BaseSimplePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITypes.h"
#include "parents/popups/PopupsTypes.h"

namespace Molarix::UI {
namespace {

using Log = std::vector<std::string>;

// Appends each hook's name to a public log, so that tests can compare both the order and the
// number of calls.
class RecordingPopup : public BaseSimplePopup {
public:
    // Brings in the base's fields, so the JSON can set `_content` and `_fadeScreen` on this type.
    static void Reflect(Engine::TypeBuilder<RecordingPopup>& t) { t.Base<BaseSimplePopup>(); }
    Log log;

protected:
    void OnShowStart() override { log.push_back("OnShowStart"); }
    void OnShowEnd() override { log.push_back("OnShowEnd"); }
    void OnHideStart() override { log.push_back("OnHideStart"); }
    void OnHideEnd() override { log.push_back("OnHideEnd"); }
};

class BaseSimplePopupTest : public ::testing::Test {
protected:
    BaseSimplePopupTest() {
        // The types must be registered before LoadObjects, which finds them by the names in the
        // JSON.
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        RegisterPopupsTypes(Engine::TypeRegistry::Instance());
        Engine::TypeRegistry::Instance().Register<RecordingPopup>("Tests.RecordingPopup");
        // The panel starts inactive, so the first Show has to activate it. Positions and durations
        // are not given, so the class defaults apply.
        auto roots = _world.LoadObjects(R"({"objects": [
          {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}],
           "children": [{"id": "popup", "name": "Popup", "rect": {}, "components": [{"type": "Engine.UI.CanvasGroup"},
              {"type": "Tests.RecordingPopup", "_content": "#panel", "_fadeScreen": "#popup/Engine.UI.CanvasGroup"}],
            "children": [{"id": "panel", "name": "Panel", "active": false, "rect": {}}]}]}]})");
        _popup = roots.at(0)->transform().Find("Popup")->gameObject().GetComponent<RecordingPopup>();
        _fade = _popup->GetComponent<Engine::UI::CanvasGroup>();
        _panel = &roots.at(0)->transform().Find("Popup/Panel")->gameObject();
        _world.Step();
    }

    float PanelY() const { return _panel->transform().localPosition().y; }

    Engine::Testing::TestWorld _world;
    RecordingPopup* _popup = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    Engine::GameObject* _panel = nullptr;
};

TEST_F(BaseSimplePopupTest, ShowsAndHidesWithItsFourHooksAndTakesTapsOnlyWhileUp) {
    EXPECT_FLOAT_EQ(PanelY(), -2048);
    EXPECT_FALSE(_fade->blocksRaycasts());
    _popup->Show();
    EXPECT_TRUE(_panel->activeSelf());
    EXPECT_TRUE(_fade->blocksRaycasts());
    // 0.31 s is past the fade's end but short of the slide's, so only the start hook has run.
    _world.StepSeconds(0.31f);
    EXPECT_FLOAT_EQ(_fade->alpha(), 1);
    EXPECT_EQ(_popup->log, Log{"OnShowStart"}) << "the slide ends at 0.4 s";
    _world.StepSeconds(0.1f);
    EXPECT_EQ(_popup->log, (Log{"OnShowStart", "OnShowEnd"}));
    EXPECT_FLOAT_EQ(PanelY(), 0);

    _popup->Hide();
    EXPECT_FALSE(_fade->blocksRaycasts()) << "at once";
    // At 0.3 s the delayed slide out is still running and the panel must stay active. The next
    // step reaches 0.45 s, past the end at 0.4 s.
    _world.StepSeconds(0.3f);
    EXPECT_TRUE(_panel->activeSelf());
    _world.StepSeconds(0.15f);
    EXPECT_FALSE(_panel->activeSelf());
    EXPECT_EQ(_popup->log, (Log{"OnShowStart", "OnShowEnd", "OnHideStart", "OnHideEnd"}));
}

TEST_F(BaseSimplePopupTest, ATakenOverCallStillReachesItsEndHookAndAShowKeepsThePanelActive) {
    _popup->Show();
    _world.StepSeconds(0.5f);
    // Drops the entries of the first show, so the log below holds only the takeover.
    _popup->log.clear();
    _popup->Hide();
    // 0.25 s is the 0.1 s delay plus half of the 0.3 s slide, which leaves the panel between its
    // two positions.
    _world.StepSeconds(0.25f);
    const float partway = PanelY();
    _popup->Show();
    // Show logs its start and then kills the hide's slide, which lets the hide run on to its end
    // hook before Show returns.
    EXPECT_EQ(_popup->log, (Log{"OnHideStart", "OnShowStart", "OnHideEnd"}));
    // This step covers just the new slide's delay, so the panel has not moved yet.
    _world.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(PanelY(), partway) << "the new slide starts from where the panel stood";
    // 0.45 s after the second Show its slide is over. The panel is still active because the killed
    // hide never completed its slide.
    _world.StepSeconds(0.35f);
    EXPECT_TRUE(_panel->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), 0);
    EXPECT_EQ(_popup->log.back(), "OnShowEnd");
}

}  // namespace
}  // namespace Molarix::UI
