/*
 * Drives a whole carousel in a test scene and checks where its row stands after scripted drags,
 * frame by frame. Most tests load a scene with a few settings overridden, press, move and release,
 * then record frames and compare positions, inertia and the clamped state. Time is counted in
 * frames, 60 to the second, so 0.2 s is 12 frames. In the default layout the items stand 5 units
 * apart from -10 to 10, and the elastic zone is 2 units deep, so the root rests between -10 and 10
 * and stops at 12.
 */
#include "game/shell/menu/MenuScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/LogCapture.h"
#include "game/shell/menu/Detail/CarouselTestScene.h"

namespace Curova::Menu::Scrolling {
namespace {

using Detail::LoggingView;
using Engine::Vector2;

class MenuScrollTest : public Detail::CarouselTestScene {};

TEST_F(MenuScrollTest, TheRowKeepsTheScenesLayoutAndStartsItemsBeforeTheSelectedOne) {
    LoadCarousel(R"("_scrollThroughContentCount": 1)");
    EXPECT_EQ(X(0), -10);
    EXPECT_EQ(X(4), 10);
    // Starting one item before item 0 gives id -1, which wraps to the last of the five.
    EXPECT_EQ(menuBehaviour().currentIdOfObject(), 4) << "one before item 0, wrapping";
    // Ids wrap in both directions by the item count of 5: -6 + 10 is 4, and 7 - 5 is 2.
    struct Case {
        int id, wrapped;
    } cases[] = {{-1, 4}, {5, 0}, {-6, 4}, {7, 2}, {3, 3}};
    for (const Case& c : cases) EXPECT_EQ(carousel().GetContentId(c.id), c.wrapped) << c.id;
}

TEST_F(MenuScrollTest, AReleaseInTheElasticZoneSpringsBackWithoutCoasting) {
    LoadCarousel("");
    Press({0, 0});
    MoveTo({0, 0}, {11, 0}, 11);
    // Taken before the release, as the reference for the first recorded frame: any coasting to the
    // right would show as a larger x.
    const float released = root().position().x;
    ASSERT_GT(released, 10);
    ASSERT_TRUE(menuBehaviour().IsClamped());
    Release({11, 0});
    const std::vector<Frame> frames = Record(0.4f);
    EXPECT_LE(frames[0].x, released) << "no coasting deeper into the zone";
    EXPECT_GT(frames[12].x, 10.001f) << "still springing back after 0.2 s";
    // 0.25 s is 15 frames; the check at frame 12 above shows that the spring-back has not jumped
    // there early.
    EXPECT_FLOAT_EQ(frames[15].x, 10) << "back with item 0 at the centre after 0.25 s";
    EXPECT_FLOAT_EQ(frames.back().x, 10);
}

TEST_F(MenuScrollTest, TheZonesFarEdgeStopsTheContentAtFullDepthAndDraggingInSlowsDown) {
    LoadCarousel(R"("_elasticDragCoefficient": 0.5)");
    Press({0, 0});
    // Ends exactly on the border. ClampPosition compares strictly, so a root at 10 is not yet in
    // the zone.
    MoveTo({0, 0}, {10, 0}, 5);
    ASSERT_FLOAT_EQ(root().position().x, 10);
    EXPECT_FALSE(menuBehaviour().IsClamped());
    // One step of 1 still moves at the full factor, to 11. That is depth 0.5, and (1 - 0.5) * 0.5
    // makes the next factor 0.25.
    MoveTo({10, 0}, {11, 0}, 1);
    EXPECT_TRUE(menuBehaviour().IsClamped());
    EXPECT_FLOAT_EQ(menuBehaviour().CurrentClampedOffset(), 0.5f);
    EXPECT_FLOAT_EQ(menuBehaviour().dragCoefficient(), 0.25f) << "half way in, times the zone's 0.5";
    // The root moves 1 * 0.25, to 11.25. Depth is now 0.625, so the factor falls to 0.375 * 0.5 =
    // 0.1875.
    MoveTo({11, 0}, {12, 0}, 1);
    EXPECT_FLOAT_EQ(root().position().x, 11.25f) << "the next step counts a quarter";
    // 18 * 0.1875 would carry the root to 14.625, but the far edge holds it at 12. At full depth
    // the factor becomes 0.
    MoveTo({12, 0}, {30, 0}, 1);
    EXPECT_FLOAT_EQ(root().position().x, 12);
    EXPECT_FLOAT_EQ(menuBehaviour().CurrentClampedOffset(), 1);
    // The factor of 0 lets nothing through. The limit is 0 again, which is not lower than the
    // factor, so the factor returns to 1.
    MoveTo({30, 0}, {31, 0}, 1);
    EXPECT_FLOAT_EQ(root().position().x, 12) << "no farther";
    EXPECT_FLOAT_EQ(menuBehaviour().dragCoefficient(), 1) << "a step that could not lower it resets it";
    Release({31, 0});
}

TEST_F(MenuScrollTest, CoastingIntoTheZoneSoonAfterTheReleaseIsCutShortThenSpringsBack) {
    // A flick to the right from the root at 6 saturates the inertia (0.3 a frame for 0.6 s,
    // about 9 units): it runs into the zone at 10 within the 2 s window.
    LoadCarousel(R"("_inertiaClampDuration": 0.2)");
    Drag({0, 0}, {6, 0}, 2);
    const std::vector<Frame> frames = Record(1.5f);
    std::size_t entered = 0;
    while (entered < frames.size() && !frames[entered].clamped) ++entered;
    // Stops the test if the search ran off the end, since the indexes below are counted from the
    // entry frame.
    ASSERT_LT(entered, frames.size()) << "the coasting reached the zone";
    // The zone is noticed in the next frame; then 0.2 s to stop and 0.25 s to come back.
    const std::size_t stopped = entered + 1 + 12;
    // Checking the frame before as well pins the length of the stop: a stop that came too soon
    // would fail here.
    EXPECT_GT(frames[stopped - 1].inertia, 0);
    EXPECT_FLOAT_EQ(frames[stopped].inertia, 0) << "stopped within 0.2 s";
    EXPECT_LE(frames[stopped].x, 12);
    // 16 frames cover the 15 of the spring-back and one more.
    EXPECT_FLOAT_EQ(frames[stopped + 16].x, 10) << "then back to item 0 in 0.25 s";
    EXPECT_FLOAT_EQ(frames.back().x, 10);
}

TEST_F(MenuScrollTest, CoastingIntoTheZoneAfterTheWindowIsNotCut) {
    // The window is 0.1 s; the inertia of 2 a frame lasts 0.2 s and carries the root 13 units
    // from -12, into the zone beyond 0 after the window.
    struct Case {
        const char* name;
        bool snapping;
        bool endsInZone;
    } cases[] = {{"without snapping it rests in the zone", false, true},
                 {"with snapping it snaps to the current item", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCarousel("",
                     std::string(R"("_clampDragValue": 1, "_clampSpeedValue": 1, "_inertiaRestriction": 2,
                     "_clampInertiaDelayValue": 0.1, "_animationCurveEase": "Linear", "_hideObjectBorderPosition": 100,
                     "_snapAnimationDurationClampValue": 0.05, "isScrollSnapping": )") +
                         (c.snapping ? "true" : "false"),
                     {0, 5, 10, 15, 20, 25, 30, 35, 40});
        // The drag of 15 brings the root from -27 to -12. At no more than 2 a frame, the six
        // frames of the window cover at most 12 units, so the root cannot pass 0 before the window
        // closes.
        carousel().SetScrollPosition({-27, 0});
        Drag({0, 0}, {15, 0}, 2);
        ASSERT_FLOAT_EQ(menuBehaviour().inertia(), 2);
        const std::vector<Frame> frames = Record(1);
        std::size_t entered = 0;
        while (entered < frames.size() && !frames[entered].clamped) ++entered;
        ASSERT_LT(entered, frames.size()) << "the coasting reached the zone";
        // The window of 0.1 s is 6 frames, so a later entry proves that this run tests the uncut
        // case.
        EXPECT_GT(entered, 6u) << "after the window";
        const float rest = frames.back().x;
        if (c.endsInZone) {
            EXPECT_GT(rest, 0);
            // Coasting about 13 units from -12 ends near 1, inside the zone that reaches from 0 to
            // 2.
            EXPECT_LE(rest, 2);
        } else {
            // Item 0 is centred with the root at 0 and is the nearest one to a root near 1, so the
            // snap goes there.
            EXPECT_NEAR(rest, 0, 1e-4f);
        }
        // Each case loads a carousel of its own, so the previous one has to go first.
        Unload();
    }
}

TEST_F(MenuScrollTest, CoastingEndsAtTheTargetSpeedAndCompletes) {
    // Nine items leave room for the coasting to end between the borders, so that no elastic zone
    // takes part.
    LoadCarousel(R"("_inertiaTargetSpeed": 0.1)", std::string(kConfiguration) + R"(, "isScrollSnapping": true)",
                 {-20, -15, -10, -5, 0, 5, 10, 15, 20});
    Drag({0, 0}, {6, 0}, 2);
    EXPECT_FLOAT_EQ(menuBehaviour().inertia(), 0.3f);
    LoggingView::log.clear();
    const std::vector<Frame> frames = Record(0.6f);
    // One frame before the end the inertia is still above the target, which shows that it slows
    // over the whole 0.6 s.
    EXPECT_GT(frames[frames.size() - 2].inertia, 0.1f);
    EXPECT_NEAR(frames.back().inertia, 0.1f, 1e-5f) << "slowed to 0.1 a frame in 0.6 s";
    Record(1);
    // Items are 5 apart, so a centred item puts the root on a multiple of 5. The remainder is the
    // signed distance to the nearest multiple, so 4.99999 counts as close, where a plain modulo
    // would not.
    EXPECT_NEAR(std::remainder(root().position().x, 5.f), 0, 1e-4f) << "completed and snapped";
}

TEST_F(MenuScrollTest, SetScrollPositionIgnoresPositionsThatAreNoNumbers) {
    LoadCarousel("");
    int moves = 0;
    // Counts content-moved events, to show that a rejected position raises none as well as leaving
    // the root in place.
    carousel().ContentMoveHandle().Add(Engine::Listener<>::Of([&] { ++moves; }));
    carousel().SetScrollPosition({3, 0});
    EXPECT_EQ(root().position().x, 3);
    EXPECT_EQ(moves, 1);
    // One bad value sits in x and the other in y, since either coordinate alone must be enough to
    // reject the position.
    for (Vector2 bad : {Vector2(std::numeric_limits<float>::infinity(), 0), Vector2(0, std::nanf(""))}) {
        carousel().SetScrollPosition(bad);
        EXPECT_EQ(root().position().x, 3);
        EXPECT_EQ(root().position().y, 0);
    }
    EXPECT_EQ(moves, 1);
}

TEST_F(MenuScrollTest, TheIntroRunsItsThreeLegsWithInputOff) {
    LoadCarousel("");
    auto* events = Engine::FindFirstObjectOfType<Engine::EventSystems::EventSystem>();
    carousel().DoStartScrollAnimation({-5, 0});
    EXPECT_FALSE(events->enabled());
    std::vector<float> xs;  // the row's local x, frame by frame
    // The legs last 0.25, 1.4 and 0.3 s, that is 15, 84 and 18 frames. 105 frames take in both
    // turning points (frames 15 and 99) and end within the third leg.
    for (int frame = 0; frame < 105; ++frame) {
        _world->Step();
        xs.push_back(root().localPosition().x);
    }
    EXPECT_FALSE(events->enabled());
    Drag({0, 0}, {3, 0});  // ignored
    // 24 more frames pass the end of the intro at frame 117.
    _world->StepSeconds(0.4f);
    const auto lowest = std::min_element(xs.begin(), xs.end());
    const auto highest = std::max_element(xs.begin(), xs.end());
    EXPECT_FLOAT_EQ(*lowest, -17);
    // The iterator's distance from the start is the frame number; one frame of slack allows for
    // where the leg's last step falls.
    EXPECT_NEAR(lowest - xs.begin(), 15, 1) << "after 0.25 s";
    EXPECT_FLOAT_EQ(*highest, 70);
    EXPECT_NEAR(highest - lowest, 84, 2) << "1.4 s later";
    EXPECT_FLOAT_EQ(root().localPosition().x, -5) << "0.3 s after that";
    EXPECT_TRUE(events->enabled());
    // Item 3 stands at 5 in the row, so a row at -5 centres it.
    EXPECT_EQ(menuBehaviour().currentIdOfObject(), 3) << "item 3 at the centre";
}

TEST_F(MenuScrollTest, TheIntroEndsWithTheCarousel) {
    Engine::Testing::LogCapture logs;
    LoadCarousel("");
    auto* events = Engine::FindFirstObjectOfType<Engine::EventSystems::EventSystem>();
    carousel().DoStartScrollAnimation({-5, 0});
    // Half a second is inside the second leg, so the carousel goes while the row is still moving.
    _world->StepSeconds(0.5f);
    Unload();
    // Longer than the 1.45 s the intro had left, so a leftover step of it would run now and either
    // log a failure or switch input back on.
    _world->StepSeconds(2);
    EXPECT_FALSE(events->enabled()) << "left alone";
    EXPECT_EQ(logs.failureCount(), 0) << logs.Dump();
}

TEST_F(MenuScrollTest, OnlyTheCharactersOnScreenAnimate) {
    // The camera is 17.8 units wide: with the margin of 1 a character whose item is within 9.9 of
    // the centre animates.
    SceneParts parts;
    // The text closes the item's component list and opens a list of children, whose closing
    // bracket is left to the surrounding scene text. The animator sits on the child, so its parent
    // is the item.
    parts.itemComponents = R"({"type": "Test.LoggingView"}], "children": [{"id": "hero{i}", "name": "Hero",
        "components": [{"type": "Engine.Animation.Animator"}]})";
    parts.extraObjects = R"(, {"name": "Culling", "components": [{"type": "Curova.Menu.Scrolling.MenuScrollAnimatorsController",
        "_observableTransform": "#root", "_edgeExtendValue": 1,
        "_animators": ["#hero0", "#hero1", "#hero2", "#hero3", "#hero4"]}]})";
    LoadCarousel("", kConfiguration, {-10, -5, 0, 5, 10}, parts);
    struct Case {
        float root;
        // The item's place plus the root must lie within 9.9 of 0. With the root at 5 the items
        // stand at -5, 0, 5, 10 and 15, so the last two are off; at -9 they stand at -19, -14, -9,
        // -4 and 1.
        std::vector<bool> animating;
    } cases[] = {{0, {false, true, true, true, false}}, {5, {true, true, true, false, false}},
                 {-9, {false, false, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        carousel().SetScrollPosition({c.root, 0});
        // The controller acts in Update, so the new position takes effect after a step.
        _world->Step();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(item(i).Find("Hero")->GetComponent<Engine::Animation::Animator>()->enabled(), c.animating[i])
                << "item " << i;
        }
    }
}

TEST_F(MenuScrollTest, FollowersMoveOnTheirAxisWithTheRowUntilTheCarouselIsDeactivated) {
    SceneParts parts;
    // The offset has y and z parts too, so that a follower wrongly using them on a horizontal row
    // would show up below.
    parts.extraObjects = R"(,
        {"id": "far", "name": "Far", "transform": {"position": [0, 3, 0.5]},
         "components": [{"type": "Curova.Menu.ScrollFollow.ScrollContentFollower", "_currentContent": "#far",
                         "_followSpeed": 0.5, "_offset": [1, 2, 4]}]},
        {"name": "Followers", "components": [{"type": "Curova.Menu.ScrollFollow.ScrollFollowWrapperManual",
                                               "_moveListeners": ["#far"], "_scroll": "#scroll"}]})";
    LoadCarousel("", kConfiguration, {-10, -5, 0, 5, 10}, parts);
    Engine::Transform& far = Engine::GameObject::Find("Far")->transform();
    for (float x : {4.f, 6.f}) {
        carousel().SetScrollPosition({x, 0});
        // No step is needed in between: SetScrollPosition raises the event at once, and the
        // follower moves within that call. At 4 the result is 4 * 0.5 + 1 = 3.
        EXPECT_FLOAT_EQ(far.position().x, x * 0.5f + 1);
        EXPECT_FLOAT_EQ(far.position().y, 3) << "the other coordinates keep their value";
        EXPECT_FLOAT_EQ(far.position().z, 0.5f);
    }
    Drag({0, 0}, {-2, 0});
    EXPECT_NEAR(far.position().x, root().position().x * 0.5f + 1, 1e-5f) << "a drag moves it too";
    const float before = far.position().x;
    Engine::GameObject& scrollObject = *Engine::GameObject::Find("Scroll");
    // The wrapper subscribes in Awake and nowhere else, so switching the carousel off and on again
    // does not reconnect the followers.
    scrollObject.SetActive(false);
    scrollObject.SetActive(true);
    carousel().SetScrollPosition({-6, 0});
    Drag({0, 0}, {2, 0});
    EXPECT_FLOAT_EQ(far.position().x, before) << "after a deactivation the followers stay still";
}

}  // namespace
}  // namespace Curova::Menu::Scrolling
