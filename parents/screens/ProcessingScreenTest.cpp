/*
 * Checks the overlay's input lock, its completions, its events and its dots against stepped time.
 * The fixture loads a full-screen button beneath an inactive overlay and counts taps, shows and
 * hides through listeners. TapWorks is the probe for the input lock: it sends a real touch and
 * looks at whether the button's counter rose. The step lengths are chosen around the 0.25 s
 * fade-in, the hide times passed in and the dots' delays of a third of a second.
 */
#include "parents/screens/ProcessingScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Molarix::UI {
namespace {

class ProcessingScreenTest : public ::testing::Test {
protected:
    ProcessingScreenTest() {
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterScreensTypes(Engine::TypeRegistry::Instance());
        // The overlay's images are no raycast targets, so they cannot swallow a tap themselves: a
        // tap that fails to arrive points to the disabled event system. The overlay starts
        // inactive, as a first Show expects when it sets the alpha to 0.
        auto roots = _world.LoadObjects(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
          {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
           "children": [
            {"name": "Button", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
            {"id": "overlay", "name": "Overlay", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Engine.UI.CanvasGroup"}, {"type": "Engine.UI.Image", "raycastTarget": false},
               {"type": "Molarix.UI.ProcessingScreen", "fadeGroup": "#overlay/Engine.UI.CanvasGroup",
                "dots": ["#d0/Engine.UI.Image", "#d1/Engine.UI.Image", "#d2/Engine.UI.Image"]}],
             "children": [
              {"id": "d0", "name": "Dot0", "rect": {}, "components": [{"type": "Engine.UI.Image", "raycastTarget": false}]},
              {"id": "d1", "name": "Dot1", "rect": {}, "components": [{"type": "Engine.UI.Image", "raycastTarget": false}]},
              {"id": "d2", "name": "Dot2", "rect": {}, "components": [{"type": "Engine.UI.Image", "raycastTarget": false}]}]}]}]})");
        Engine::Transform& canvas = roots.at(1)->transform();
        _overlay = &canvas.Find("Overlay")->gameObject();
        _screen = _overlay->GetComponent<ProcessingScreen>();
        _group = _overlay->GetComponent<Engine::UI::CanvasGroup>();
        for (const char* dot : {"Overlay/Dot0", "Overlay/Dot1", "Overlay/Dot2"}) _dots.push_back(canvas.Find(dot));
        canvas.Find("Button")->gameObject().GetComponent<Engine::UI::Button>()->onClick().AddListener(
            Engine::Listener<>::Of([this] { ++_taps; }));
        // These listeners count events, not completions: onShow fires when a show starts and
        // onHide when a hide is accepted.
        _screen->onShow.AddListener(Engine::Listener<>::Of([this] { ++_shows; }));
        _screen->onHide.AddListener(Engine::Listener<>::Of([this] { ++_hides; }));
        _world.Step();
    }

    // Answers whether a tap reaches the button under the overlay.
    bool TapWorks() {
        // The counter is compared with its value before the touch, so earlier taps do not matter.
        // Each call also moves time on by two frames, which counts towards a running fade.
        const int before = _taps;
        Engine::InputInjector::BeginTouch(1, {300, 300});
        _world.Step();
        Engine::InputInjector::EndTouch(1, {300, 300});
        _world.Step();
        return _taps > before;
    }

    float DotScale(int index) const { return _dots[index]->localScale().x; }

    // The raw pointers below point into objects this world owns.
    Engine::Testing::TestWorld _world;
    Engine::GameObject* _overlay = nullptr;
    ProcessingScreen* _screen = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    std::vector<Engine::Transform*> _dots;
    int _taps = 0, _shows = 0, _hides = 0;
};

// The hide lasts 0.4 s. After 0.3 s and the two frames of TapWorks the overlay is still up; the
// last 0.1 s takes it past the end, and only then do taps arrive again.
TEST_F(ProcessingScreenTest, InputIsOffFromTheShowToTheEndOfTheHide) {
    EXPECT_TRUE(TapWorks());
    int completed = 0;
    _screen->Show([&] { ++completed; });
    EXPECT_TRUE(_overlay->activeSelf());
    EXPECT_EQ(_shows, 1);
    EXPECT_FALSE(TapWorks()) << "off while fading in";
    _world.StepSeconds(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(_group->alpha(), 1);
    EXPECT_FALSE(TapWorks());

    _screen->Hide(0.4f);
    EXPECT_EQ(_hides, 1);
    _world.StepSeconds(0.3f);
    EXPECT_TRUE(_overlay->activeSelf());
    EXPECT_FALSE(TapWorks()) << "off while fading out";
    _world.StepSeconds(0.1f);
    EXPECT_FALSE(_overlay->activeSelf());
    EXPECT_TRUE(TapWorks());
}

// The second show comes 0.1 s into the 0.25 s fade-in, so its completion runs before the first
// one's. It neither raises the counter nor fires onShow, which is why one hide is enough.
TEST_F(ProcessingScreenTest, ASecondShowOnlyCompletesAndOneHideEndsIt) {
    int first = 0, second = 0;
    _screen->Show([&] { ++first; });
    _world.StepSeconds(0.1f);
    _screen->Show([&] { ++second; });
    EXPECT_EQ(second, 1) << "at once";
    EXPECT_EQ(_shows, 1);
    _world.StepSeconds(0.2f);
    EXPECT_EQ(first, 1);
    _screen->Hide(0.2f);
    _world.StepSeconds(0.3f);
    EXPECT_FALSE(_overlay->activeSelf());
    EXPECT_TRUE(TapWorks());
}

// At 0.1 s the fade-in is unfinished, and the hide's new fade kills it. The long wait of 1 s shows
// that the completion is dropped, not just late.
TEST_F(ProcessingScreenTest, AHideDuringTheFadeInKillsItsCompletion) {
    int completed = 0;
    _screen->Show([&] { ++completed; });
    _world.StepSeconds(0.1f);
    _screen->Hide(0.2f);
    _world.StepSeconds(1.f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(_overlay->activeSelf());
    EXPECT_TRUE(TapWorks());
}

// The counter is still 1 at 0.1 s into the 0.3 s fade-out, so the new show completes without
// touching the tween. Another 0.3 s brings the fade-out to its end.
TEST_F(ProcessingScreenTest, AShowDuringTheFadeOutCompletesAtOnceAndTheOverlayEndsHidden) {
    _screen->Show();
    _world.StepSeconds(0.3f);
    _screen->Hide(0.3f);
    _world.StepSeconds(0.1f);
    int completed = 0;
    _screen->Show([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    _world.StepSeconds(0.3f);
    EXPECT_FALSE(_overlay->activeSelf());
    EXPECT_TRUE(TapWorks());
}

// Counter 0 and an inactive object make Hide return before it reaches onHide.
TEST_F(ProcessingScreenTest, HidingANeverShownOverlayDoesNothing) {
    _screen->Hide(0.2f);
    _world.StepSeconds(0.3f);
    EXPECT_EQ(_hides, 0);
    EXPECT_TRUE(TapWorks());
}

// The checks at 0.3, 0.4 and 0.7 s fall on either side of the starts at 0.333 and 0.667 s. A dot
// that has not started holds its initial scale of 0.4.
TEST_F(ProcessingScreenTest, DotsSwingAThirdOfASecondApartForAsLongAsTheOverlayIsUp) {
    _screen->Show();
    _world.StepSeconds(0.3f);
    EXPECT_GT(DotScale(0), 0.4f);
    EXPECT_FLOAT_EQ(DotScale(1), 0.4f) << "starts at 1/3 s";
    EXPECT_FLOAT_EQ(DotScale(2), 0.4f);
    _world.StepSeconds(0.1f);
    EXPECT_GT(DotScale(1), 0.4f);
    EXPECT_FLOAT_EQ(DotScale(2), 0.4f) << "starts at 2/3 s";
    _world.StepSeconds(0.3f);
    EXPECT_GT(DotScale(2), 0.4f);

    // Both start values lie outside the swing of 0.4 to 1.3, so the first sample replaces them.
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 120; ++frame) {  // two seconds, ten seconds in
        _world.Step();
        // The jump of 8 s happens once, to show that the loops still run much later. The frames
        // after it cover about two full swings of 1 s each, enough to meet both ends; the
        // tolerance allows for frames that just miss them.
        if (frame == 0) _world.StepSeconds(8.f);
        smallest = std::min(smallest, DotScale(0));
        largest = std::max(largest, DotScale(0));
    }
    EXPECT_NEAR(smallest, 0.4f, 0.02f);
    EXPECT_NEAR(largest, 1.3f, 0.02f);

    // A fade of zero seconds still ends through FinishHide, whose deactivation kills the swings.
    // The dot keeps the scale it had at that moment, as nothing resets it before the next enable.
    _screen->Hide(0);
    _world.StepSeconds(0.1f);
    const float stopped = DotScale(0);
    _world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(DotScale(0), stopped) << "the swings end with the overlay";
}

}  // namespace
}  // namespace Molarix::UI
