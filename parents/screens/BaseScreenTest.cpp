/*
 * Checks the screen's show and hide sequences by recording hooks and events in one shared log and
 * by tapping a full-screen button behind the panel. Load builds a fresh world from a JSON
 * template, with or without a fade group and with a chosen duration, and has to run before
 * anything else in a test. The tests then start a show or hide, step the time to points before and
 * after the 0.1 s delay and the slide's end, and compare log, content and fade. TakeLog empties
 * the log, so each comparison covers just the entries since the one before.
 */
#include "parents/screens/BaseScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Molarix::UI {
namespace {

using Log = std::vector<std::string>;

// A screen that writes each hook into the log its test reads.
class RecordingScreen : public BaseScreen {
public:
    // Taking over the base's fields lets the scene set _content, _fadeScreen and the durations on
    // this type.
    static void Reflect(Engine::TypeBuilder<RecordingScreen>& t) { t.Base<BaseScreen>(); }
    // Stays null until Load sets it, so a hook that ran while the scene loads would write nothing.
    Log* log = nullptr;

protected:
    void OnShowed() override { Write("OnShowed"); }
    void OnStartedToShow() override { Write("OnStartedToShow"); }
    void OnHidden() override { Write("OnHidden"); }
    void OnHide() override { Write("OnHide"); }

private:
    void Write(const char* entry) {
        if (log != nullptr) log->push_back(entry);
    }
};

// A full-screen button behind a screen whose content is a 600 by 400 panel in the middle of the
// 1920 by 1080 canvas; the fade group covers the whole canvas.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"id": "behind", "name": "Behind", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
    {"id": "screen", "name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Tests.RecordingScreen", "_content": "#content", FADE}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup", "blocksRaycasts": false}, {"type": "Engine.UI.Image"}]},
      {"id": "content", "name": "Content", "active": false, "rect": {"sizeDelta": [600, 400]},
       "components": [{"type": "Engine.UI.Image"}]}]}]}]})";

class BaseScreenTest : public ::testing::Test {
protected:
    // Loads the scene into a fresh world.
    void Load(bool withFade = true, float duration = 0.3f) {
        // The old world is torn down before the log is cleared, so nothing written during its
        // destruction can reach the next case.
        _world.reset();
        _world.emplace();
        _log.clear();
        _behindClicks = 0;
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterScreensTypes(Engine::TypeRegistry::Instance());
        Engine::TypeRegistry::Instance().Register<RecordingScreen>("Tests.RecordingScreen");
        std::string scene = kScene;
        // Builds the JSON members for the marker. With a fade group and 0.3 they end in
        // "_showDuration": 0.300000, "_hideDuration": 0.300000; without one, the _fadeScreen
        // member is left out and the field stays unset.
        const std::string fields = (withFade ? std::string(R"("_fadeScreen": "#fade/Engine.UI.CanvasGroup", )") : "") +
                                   R"("_showDuration": )" + std::to_string(duration) +
                                   R"(, "_hideDuration": )" + std::to_string(duration);
        // Replaces the four letters of the marker. The search is case-sensitive, so the object
        // named Fade is not touched.
        scene.replace(scene.find("FADE"), 4, fields);
        // Root 1 is the canvas; root 0 is the event system.
        _canvas = &_world->LoadObjects(scene).at(1)->transform();
        _screen = Find("Screen")->GetComponent<RecordingScreen>();
        _screen->log = &_log;
        // Events go into the same log as the hooks, so the tests also fix their order relative to
        // each other.
        _screen->StartedToShow().Add(Engine::Listener<>::Of([this] { _log.push_back("StartedToShow"); }));
        _screen->StartedToHide().Add(Engine::Listener<>::Of([this] { _log.push_back("StartedToHide"); }));
        _screen->Shown().Add(Engine::Listener<>::Of([this] { _log.push_back("Shown"); }));
        _screen->Hidden().Add(Engine::Listener<>::Of([this] { _log.push_back("Hidden"); }));
        _fade = Find("Screen/Fade")->GetComponent<Engine::UI::CanvasGroup>();
        _content = Find("Screen/Content");
        Find("Behind")->GetComponent<Engine::UI::Button>()->onClick().AddListener(
            Engine::Listener<>::Of([this] { ++_behindClicks; }));
        _world->Step();
    }

    Engine::GameObject* Find(const char* path) const { return &_canvas->Find(path)->gameObject(); }

    // Taps a corner of the screen, outside the panel; answers whether the button behind clicked.
    bool TapReachesBehind() {
        // The content covers x 660 to 1260 and y 340 to 740, so a touch at (100, 100) misses it
        // and only the fade group can stop it. The call steps the world twice, which moves running
        // tweens on.
        const int before = _behindClicks;
        Engine::InputInjector::BeginTouch(1, {100, 100});
        _world->Step();
        Engine::InputInjector::EndTouch(1, {100, 100});
        _world->Step();
        return _behindClicks > before;
    }

    float ContentY() const { return _content->transform().localPosition().y; }
    // Hands the entries over and leaves the log empty.
    Log TakeLog() { return std::exchange(_log, {}); }

    std::optional<Engine::Testing::TestWorld> _world;
    Engine::Transform* _canvas = nullptr;
    RecordingScreen* _screen = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    Engine::GameObject* _content = nullptr;
    Log _log;
    int _behindClicks = 0;
};

TEST_F(BaseScreenTest, StartsHiddenAndTransparentWithItsContentAsTheSceneHasIt) {
    Load();
    EXPECT_FLOAT_EQ(ContentY(), -2048);
    EXPECT_FALSE(_content->activeSelf());
    EXPECT_EQ(_fade->alpha(), 0);
    // Alpha 0 alone would not prove this: the tap gets through because the scene starts the group
    // with blocksRaycasts off and Awake leaves that alone.
    EXPECT_TRUE(TapReachesBehind());
}

TEST_F(BaseScreenTest, ShowFadesAtOnceSlidesAfterADelayAndBlocksTapsUntilHidden) {
    Load();
    // The call runs up to its wait for the slide before it returns, so the opening events and the
    // blocking can be checked without a step.
    auto show = _screen->ShowAsync({});
    EXPECT_EQ(TakeLog(), (Log{"OnStartedToShow", "StartedToShow"}));
    EXPECT_TRUE(_content->activeSelf());
    EXPECT_TRUE(_fade->blocksRaycasts());

    _world->StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(ContentY(), -2048) << "the slide waits 0.1 s";
    EXPECT_GT(_fade->alpha(), 0) << "the fade starts at once";
    // Now at 0.31 s: the fade of 0.3 s is over, while the slide, delayed by 0.1 s, runs until 0.4
    // s.
    _world->StepSeconds(0.21f);
    EXPECT_FLOAT_EQ(_fade->alpha(), 1);
    EXPECT_FALSE(show.IsCompleted()) << "the slide still runs";
    EXPECT_TRUE(TakeLog().empty());

    _world->StepSeconds(0.1f);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog(), (Log{"Shown", "OnShowed"}));
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FALSE(TapReachesBehind());

    _screen->Hide();
    EXPECT_EQ(TakeLog(), (Log{"StartedToHide", "OnHide"}));
    // Still 0.1 s short of the slide's end, so the content has to be active.
    _world->StepSeconds(0.3f);
    EXPECT_TRUE(_content->activeSelf()) << "deactivated when the slide completes";
    _world->StepSeconds(0.15f);
    EXPECT_EQ(TakeLog(), (Log{"Hidden", "OnHidden"}));
    EXPECT_FALSE(_content->activeSelf());
    EXPECT_FLOAT_EQ(ContentY(), -2048);
    EXPECT_EQ(_fade->alpha(), 0);
    EXPECT_TRUE(TapReachesBehind());
}

TEST_F(BaseScreenTest, ANewerSlideEndsTheRunningSequenceAtOnce) {
    // One row per pair of calls. In the first row Hidden comes after StartedToShow, because the
    // show has already raised its opening events when it kills the hide's slide. The hide then
    // switches blocking off after the show had switched it on, which is why taps get through
    // although the screen is visible.
    struct Case {
        const char* name;
        bool firstIsShow, secondIsShow;
        Log log;
        bool contentActive;
        float contentY, alpha;
        bool tapReachesBehind;
    } cases[] = {
        {"show during a hide: the content stays and the screen no longer blocks", false, true,
         {"StartedToHide", "OnHide", "OnStartedToShow", "StartedToShow", "Hidden", "OnHidden", "Shown", "OnShowed"},
         true, 0, 1, true},
        {"hide during a show: the show still raises Shown", true, false,
         {"OnStartedToShow", "StartedToShow", "StartedToHide", "OnHide", "Shown", "OnShowed", "Hidden", "OnHidden"},
         false, -2048, 0, true},
        {"two shows: everything twice", true, true,
         {"OnStartedToShow", "StartedToShow", "OnStartedToShow", "StartedToShow", "Shown", "OnShowed", "Shown",
          "OnShowed"},
         true, 0, 1, false},
        {"two hides: everything twice", false, false,
         {"StartedToHide", "OnHide", "StartedToHide", "OnHide", "Hidden", "OnHidden", "Hidden", "OnHidden"},
         false, -2048, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        if (!c.firstIsShow) {  // hides start from a shown screen
            _screen->ShowAsync({}).Forget();
            _world->StepSeconds(0.5f);
            // Drops the entries of the preparing show, which are not part of the case.
            TakeLog();
        }
        auto start = [&](bool show) { return show ? _screen->ShowAsync({}) : _screen->HideAsync({}); };
        auto first = start(c.firstIsShow);
        // At 0.2 s the delay is over and the slide, due to end at 0.4 s, is under way.
        _world->StepSeconds(0.2f);
        auto second = start(c.secondIsShow);
        // Checked without a step in between: the kill itself has to finish the first call.
        EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the killed slide ends its sequence at once";
        _world->StepSeconds(0.5f);
        EXPECT_TRUE(second.IsCompletedSuccessfully());
        EXPECT_EQ(TakeLog(), c.log);
        EXPECT_EQ(_content->activeSelf(), c.contentActive);
        EXPECT_FLOAT_EQ(ContentY(), c.contentY);
        EXPECT_FLOAT_EQ(_fade->alpha(), c.alpha);
        // Comes last because it steps the world.
        EXPECT_EQ(TapReachesBehind(), c.tapReachesBehind);
    }
}

TEST_F(BaseScreenTest, ZeroDurationsSlideWithoutDelayAndEndAtTheNextStep) {
    Load(true, 0);
    auto show = _screen->ShowAsync({});
    // Even a slide of no length is awaited, so the call does not finish by itself.
    EXPECT_FALSE(show.IsCompleted());
    _world->Step();
    _world->Step();
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog(), (Log{"OnStartedToShow", "StartedToShow", "Shown", "OnShowed"}));
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(_fade->alpha(), 1);
}

TEST_F(BaseScreenTest, WithoutAFadeGroupItSlidesAloneAndNeverBlocks) {
    Load(false);
    auto show = _screen->ShowAsync({});
    _world->StepSeconds(0.45f);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(ContentY(), 0);
    // The group is in the scene but not set on the screen, so Awake did not make it transparent.
    EXPECT_EQ(_fade->alpha(), 1) << "a group the screen does not know is left alone";
    EXPECT_TRUE(TapReachesBehind());
    _screen->Hide();
    _world->StepSeconds(0.45f);
    EXPECT_FALSE(_content->activeSelf());
    EXPECT_EQ(TakeLog(), (Log{"OnStartedToShow", "StartedToShow", "Shown", "OnShowed", "StartedToHide", "OnHide",
                              "Hidden", "OnHidden"}));
}

TEST_F(BaseScreenTest, ATokenCancelledDuringTheSlideStopsItWhereItStandsAndTheSequenceGoesOn) {
    Load();
    Engine::Async::CancellationTokenSource source;
    auto show = _screen->ShowAsync(source.token());
    // The slide has used 0.15 s of its 0.3 s, so the content is somewhere between both ends.
    _world->StepSeconds(0.25f);
    const float stoppedAt = ContentY();
    source.Cancel();
    // The cancel takes effect at the next update, hence this step before the checks.
    _world->Step();
    // The task ends as a success and not as cancelled, since the wait returns normally and the
    // closing events follow.
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(TakeLog(), (Log{"OnStartedToShow", "StartedToShow", "Shown", "OnShowed"}));
    // Long enough for a slide that was still running to reach 0.
    _world->StepSeconds(0.3f);
    EXPECT_GT(ContentY(), -2048);
    EXPECT_LT(ContentY(), 0);
    // The content may move on until the update that stops it. At the average speed of 2048 / 0.3,
    // about 6800 units a second, 200 units are roughly 0.03 s of travel.
    EXPECT_NEAR(ContentY(), stoppedAt, 200) << "stopped near where the cancel found it";
    EXPECT_FALSE(TapReachesBehind()) << "a shown screen blocks";
}

TEST_F(BaseScreenTest, AShowOrHideWithATokenAlreadyCancelledChangesNothingAndEndsCancelled) {
    Load();
    Engine::Async::CancellationTokenSource source;
    source.Cancel();
    auto show = _screen->ShowAsync(source.token());
    // True right after the call, because the token is tested before the first event is raised.
    EXPECT_TRUE(show.IsCanceled());
    _world->StepSeconds(0.5f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(_content->activeSelf());
    EXPECT_EQ(_fade->alpha(), 0);
    EXPECT_TRUE(TapReachesBehind()) << "no dim screen left blocking";

    // An empty token cannot be cancelled, so this show runs through and gives the second half a
    // shown screen. The cancelled source is then used again for the hide.
    _screen->ShowAsync({}).Forget();
    _world->StepSeconds(0.5f);
    TakeLog();
    auto hide = _screen->HideAsync(source.token());
    EXPECT_TRUE(hide.IsCanceled());
    _world->StepSeconds(0.5f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FALSE(TapReachesBehind());
}

TEST_F(BaseScreenTest, HideInstantHidesWithoutEventsOrHooks) {
    Load();
    _screen->ShowAsync({}).Forget();
    _world->StepSeconds(0.5f);
    // Removes the show's entries, so that an empty log below speaks for HideInstant alone.
    TakeLog();
    _screen->HideInstant();
    // Gives the fade of zero length an update in which to bring the alpha to 0.
    _world->Step();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(_content->activeSelf());
    EXPECT_FLOAT_EQ(ContentY(), -2048);
    EXPECT_EQ(_fade->alpha(), 0);
    EXPECT_TRUE(TapReachesBehind());
}

}  // namespace
}  // namespace Molarix::UI
