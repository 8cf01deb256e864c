/*
 * Drives playthroughs, written as JSON text, through a small offscreen world, and checks both the
 * result the runner gives and what the objects in the world went through. The fixture builds the
 * scene anew for each test; Play then parses the steps, runs them in that scene and hands back the
 * outcome. The scene outlives a run, so clicks counted, objects switched off and references
 * written by one Play are still there for the next Play of the same test. The runner itself is new
 * for each Play, so what it records starts from nothing.
 */
#include "engine/playthrough/PlaythroughRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

namespace Engine::Playthroughs {
namespace {

// Counts the clicks that reach its object. SetUp registers it under a type name, because
// expectations look up a component and its field by name.
class TapCounter : public Behaviour, public EventSystems::IPointerClickHandler {
public:
    // The name given here is the one the playthroughs spell in "field", so renaming it breaks
    // their checks.
    static void Reflect(TypeBuilder<TapCounter>& t) { t.Field("_taps", &TapCounter::_taps); }
    void OnPointerClick(EventSystems::PointerEventData&) override { ++_taps; }
    int _taps = 0;
};

// Keeps the position of each drag event in order of arrival. The end is stored too, so once ends
// is 1 the last point is where the drag was let go.
class DragTrace : public Behaviour,
                  public EventSystems::IBeginDragHandler,
                  public EventSystems::IDragHandler,
                  public EventSystems::IEndDragHandler {
public:
    void OnBeginDrag(EventSystems::PointerEventData& data) override { points.push_back(data.position()); }
    void OnDrag(EventSystems::PointerEventData& data) override { points.push_back(data.position()); }
    void OnEndDrag(EventSystems::PointerEventData& data) override {
        points.push_back(data.position());
        ++ends;
    }
    std::vector<Vector2> points;
    // Counted apart from the points, because a stored position does not tell a move from an end.
    int ends = 0;
};

// Opens the store page when tapped.
class StoreLink : public Behaviour, public EventSystems::IPointerClickHandler {
public:
    void OnPointerClick(EventSystems::PointerEventData&) override { Application::OpenURL("https://store.test/page"); }
};

// A 320x180 offscreen frame: a camera 10 units high, a tappable box at (-3, 0), a drag handle at
// (3, 0), a store link at (0, 3), and a canvas button in the top-right corner.
class PlaythroughRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_platform.isReady());
        // The content root is shared by the whole process. The old one is kept for TearDown, and a
        // temporary folder takes its place, so the references a test writes land there and not
        // among the real content.
        _previousContent = Assets::ContentRoot();
        Assets::SetContentRoot(_content.path());
        // Expectations find components by registered type name. DragTrace and StoreLink are not
        // registered, since no playthrough here names them.
        TypeRegistry& registry = TypeRegistry::Instance();
        UI::RegisterUITypes(registry);
        RegisterCameraTypes(registry);
        registry.Register<TapCounter>("Tests.Playthrough.TapCounter");
        _backend = SdlRenderBackend::CreateOffscreen(320, 180);
        _platform.Attach(_world.world(), *_backend);

        // Ten units over 180 pixels make 18 pixels a unit. With the camera over the origin, the
        // box's centre is drawn at x = 160 - 3 * 18 = 106, the handle's at 214 and the link's at y
        // = 90 + 3 * 18 = 144. Each collider is 36 pixels wide, so the three do not overlap and a
        // tap on one cannot land on another.
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        _camera = camera->AddComponent<Camera>();
        GameObject::Create("EventSystem")->AddComponent<EventSystems::EventSystem>();
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition({-3, 0, 0});
        box->AddComponent<Physics2D::BoxCollider2D>()->SetSize({2, 2});
        _boxTaps = box->AddComponent<TapCounter>();
        GameObject* handle = GameObject::Create("Handle");
        handle->transform().SetPosition({3, 0, 0});
        handle->AddComponent<Physics2D::BoxCollider2D>()->SetSize({2, 2});
        _trace = handle->AddComponent<DragTrace>();
        GameObject* link = GameObject::Create("Link");
        link->transform().SetPosition({0, 3, 0});
        link->AddComponent<Physics2D::BoxCollider2D>()->SetSize({2, 2});
        link->AddComponent<StoreLink>();

        GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::GraphicRaycaster>();
        GameObject* panel = GameObject::Create("Panel", &canvas->transform(), TransformKind::Rect);
        GameObject* button = GameObject::Create("Button", &panel->transform(), TransformKind::Rect);
        auto& rect = dynamic_cast<RectTransform&>(button->transform());
        // Both anchors sit in the panel's top-right corner, so the size delta is the button's
        // whole size and the position is an offset from that corner. With a centred pivot, 30 in
        // and 40 wide leaves a margin of 10 on both sides.
        rect.SetAnchorMin({1, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({40, 40});
        rect.SetAnchoredPosition({-30, -30});
        button->AddComponent<UI::Image>()->SetColor(Color::red);
        _buttonTaps = button->AddComponent<TapCounter>();
        // Runs one frame with the whole scene in place before a playthrough starts. The clock has
        // therefore moved already, and the tests measure time as a difference from their own
        // start.
        _world.Step();
    }
    void TearDown() override {
        _platform.Detach();
        Assets::SetContentRoot(_previousContent);
    }

    // Takes only the list of steps and wraps it into a playthrough object. Bad steps throw out of
    // Parse before a runner is used. With neither flag set, screenshots are still taken, but
    // references are neither read nor written. The callback captures the fixture, which outlives
    // the temporary runner.
    PlaythroughRunner::Result Play(const std::string& steps, bool compare = false, bool update = false) {
        PlaythroughRunner::Options options;
        options.screenshotFolder = _shots.path();
        options.requestScreenshot = [this](const std::filesystem::path& file) {
            _backend->RequestScreenshot(file);
        };
        options.compareReferences = compare;
        options.updateReferences = update;
        return PlaythroughRunner(options).Run(Playthrough::Parse("{\"steps\": " + steps + "}", "test.json"));
    }

    SdlPlatform _platform;
    Testing::TestWorld _world;
    Testing::TempFolder _content;
    Testing::TempFolder _shots;
    std::filesystem::path _previousContent;
    // Declared after the platform and the world, so it is destroyed before them; TearDown has
    // detached the platform by then.
    std::unique_ptr<SdlRenderBackend> _backend;
    // These four point at components made in SetUp; the fixture only borrows them and deletes
    // none.
    Camera* _camera = nullptr;
    TapCounter* _boxTaps = nullptr;
    TapCounter* _buttonTaps = nullptr;
    DragTrace* _trace = nullptr;
};

// The drag runs from the handle's centre at (214, 90) to (288, 90) and then down to (288, 18), as
// 0.9 * 320 = 288 and 0.1 * 180 = 18. The whole run should take 102 frames, or 1.7 s; the
// tolerance of 0.02 s forgives one frame too many or too few (0.0167 s), but not two.
TEST_F(PlaythroughRunnerTest, TapsDragsWaitsAndChecksThroughTheEventSystem) {
    const float start = Time::unscaledTime();
    const auto result = Play(R"([
        {"tap": "Box"},
        {"tap": "Canvas/Panel/Button"},
        {"drag": ["Handle", [0.9, 0.5], [0.9, 0.1]], "duration": 0.5},
        {"wait": 1},
        {"expect": {"object": "Box", "component": "Tests.Playthrough.TapCounter", "field": "_taps", "value": 1}},
        {"name": "button once", "expect": {"object": "Canvas/Panel/Button", "active": true}}
    ])");
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.stepsRun, 6);
    EXPECT_EQ(_buttonTaps->_taps, 1);
    // A lower bound, not the exact 30 moves, so the test does not depend on how far the pointer
    // travels before the drag begins.
    ASSERT_GE(_trace->points.size(), 10u);
    EXPECT_EQ(_trace->ends, 1);
    EXPECT_NEAR(_trace->points.back().x, 288, 1) << "the drag ends at its last point";
    EXPECT_NEAR(_trace->points.back().y, 18, 1);
    // Two frames a tap, 30 moves and two frames a drag, 60 frames of waiting, one a screenshot.
    EXPECT_NEAR(Time::unscaledTime() - start, (2 + 2 + 32 + 60 + 6) / 60.f, 0.02f);

    // A file name is the step's number from 1 in two digits, then its label, with each run of
    // spaces and punctuation turned into one dash: "drag Handle to (0.9, 0.1) in 0.5 s" gives
    // "drag-Handle-to-0-9-0-1-in-0-5-s". A step with a name uses that name, as the last one shows.
    const std::vector<std::string> names = {"01-tap-Box.png",
                                            "02-tap-Canvas-Panel-Button.png",
                                            "03-drag-Handle-to-0-9-0-1-in-0-5-s.png",
                                            "04-wait-1-s.png",
                                            "05-expect-Box.png",
                                            "06-button-once.png"};
    ASSERT_EQ(result.screenshots.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(result.screenshots[i], _shots / names[i]);
        EXPECT_TRUE(std::filesystem::exists(result.screenshots[i]));
    }
}

// Each case checks only a part of the message, so the first can stop at the opening quote and
// leave the name of the active scene open. In that case the box is tapped by step 1 and not by
// step 3, hence a count of 1.
TEST_F(PlaythroughRunnerTest, TheFirstFailedStepEndsTheRunNamingIt) {
    struct Case {
        const char* steps;
        const char* message;
        int taps = 0;  // on the box: nothing runs after the failed step
    } cases[] = {
        {R"([{"tap": "Box"}, {"expect": {"scene": "Menu"}}, {"tap": "Box"}])",
         "step 2 (expect scene Menu): the active scene is \"", 1},
        {R"([{"name": "count", "expect": {"object": "Box", "component": "Tests.Playthrough.TapCounter",
             "field": "_taps", "value": 5}}])",
         "step 1 (count): Tests.Playthrough.TapCounter._taps of \"Box\" is 0, not 5"},
        {R"([{"expect": {"object": "Box", "component": "Tests.Playthrough.TapCounter", "field": "_x", "value": 5}}])",
         "has no field \"_x\""},
        {R"([{"expect": {"object": "Box", "component": "Engine.UI.Image", "field": "color", "value": 5}}])",
         "\"Box\" has no Engine.UI.Image"},
        {R"([{"expect": {"object": "Box", "active": false}}])", "step 1 (expect Box): \"Box\" is active"},
        {R"([{"tap": "Nowhere/Box"}])", "step 1 (tap Nowhere/Box): no object at \"Nowhere/Box\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The world is kept between the cases, so the click from the first would otherwise remain
        // and the second would report 1 instead of 0.
        _boxTaps->_taps = 0;
        const auto result = Play(c.steps);
        EXPECT_FALSE(result.passed);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_EQ(_boxTaps->_taps, c.taps);
    }
    // An object that exists but is switched off gets its own message, distinct from "no object
    // at". This comes last because the box stays inactive from here on.
    GameObject::Find("Box")->SetActive(false);
    EXPECT_EQ(Play(R"([{"tap": "Box"}])").message, "step 1 (tap Box): \"Box\" is not active");
}

TEST_F(PlaythroughRunnerTest, AnExpectationWithinATimeLetsFramesPassUntilItHolds) {
    // The box turns inactive 20 frames from now: the expectation holds in that frame, and no later.
    int frames = 0;
    // Counts frames from inside the loop and acts once, on the 20th. The hook is kept in a local
    // that lives to the end of the test, as does the counter it refers to.
    FrameHook hook = _world.world().loop().Hook(FramePhase::AfterUpdate, [&frames] {
        if (++frames == 20) GameObject::Find("Box")->SetActive(false);
    });
    const float start = Time::unscaledTime();
    const auto result = Play(R"([{"expect": {"object": "Box", "active": false}, "within": 2}])");
    ASSERT_TRUE(result.passed) << result.message;
    EXPECT_NEAR(Time::unscaledTime() - start, (20 + 1) / 60.f, 0.02f) << "20 frames, then one for the screenshot";

    // The box is still inactive from the run above, so this expectation cannot come true. When its
    // half second is over, the step fails with the ordinary message of the check.
    const auto late = Play(R"([{"expect": {"object": "Box", "active": true}, "within": 0.5}])");
    EXPECT_FALSE(late.passed);
    EXPECT_NE(late.message.find("\"Box\" is not active"), std::string::npos) << late.message;
}

// The list keeps order and duplicates: two taps on the link give the same address twice, and the
// tap on the box adds nothing.
TEST_F(PlaythroughRunnerTest, AddressesTheGameOpensAreRecordedNotHandedToTheSystem) {
    auto result = Play(R"([
        {"expect": {"opened": []}},
        {"tap": "Link"},
        {"expect": {"opened": ["https://store.test/page"]}},
        {"tap": "Box"},
        {"tap": "Link"},
        {"expect": {"opened": ["https://store.test/page", "https://store.test/page"]}}
    ])");
    EXPECT_TRUE(result.passed) << result.message;

    // The final message must list one address. Had the two from the run above been carried over,
    // step 1 would have failed instead of step 3.
    result = Play(R"([{"expect": {"opened": []}}, {"tap": "Link"}, {"name": "nothing", "expect": {"opened": []}}])");
    EXPECT_EQ(result.message, R"(step 3 (nothing): the addresses opened are ["https://store.test/page"], not [])")
        << "each run records from nothing";
}

// The runs build on each other: without a reference the comparison fails, an update writes it, the
// same scene then matches, and a changed background does not.
TEST_F(PlaythroughRunnerTest, ScreenshotsAreComparedWithTheirReferences) {
    const std::string steps = R"([{"wait": 0.1, "reference": "playthroughs/test/still.png"}])";
    auto result = Play(steps, true);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("CUROVA_UPDATE_REFERENCE=1 writes it"), std::string::npos)
        << result.message;

    ASSERT_TRUE(Play(steps, false, true).passed);
    EXPECT_TRUE(std::filesystem::exists(_content / "playthroughs/test/still.png"));
    result = Play(steps, true);
    EXPECT_TRUE(result.passed) << result.message;

    // Changes nearly the whole picture while the steps stay the same, so only the comparison can
    // make the next run fail.
    _camera->SetBackgroundColor(Color::yellow);
    result = Play(steps, true);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message.find("differs from the reference playthroughs/test/still.png"),
              std::string::npos)
        << result.message;
    EXPECT_TRUE(Play(steps).passed) << "references are compared only when asked";
}

}  // namespace
}  // namespace Engine::Playthroughs
