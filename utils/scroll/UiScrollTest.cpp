/*
 * Drives the paging, snapping and wrap-around components through a simulated touch and checks
 * where the pages end up. Load builds a scene from JSON with the wanted optional components,
 * DragBy moves the content by a known distance, and ReleaseAt ends the drag at a chosen speed,
 * which decides how the snap reacts. The three must be called in that order, since ReleaseAt lifts
 * the touch where DragBy left it. Results are read as page positions in the view's space, the same
 * space in which the current page is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITypes.h"
#include "utils/scroll/ScrollTypes.h"
#include "utils/scroll/UiScrollBase.h"
#include "utils/scroll/UiSnapScroll.h"

namespace Scroll::UI {
namespace {

using Engine::Vector2;

// A 600x400 scroll view at the screen's centre (960, 540) scrolling horizontally, its content
// holding five pages 300 apart (page 0 at the view's origin), `_offset` 300.
class UiScrollTest : public ::testing::Test {
protected:
    // The scene text names components by type, so the types are registered before a test can call
    // Load.
    UiScrollTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::UI::RegisterUITypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::Tween::RegisterTweenTypes(registry);
        RegisterScrollTypes(registry);
    }

    // With `autoCorrect` the snap centres page 0 after 0.2 s; the content starts `contentX` off.
    void Load(bool snap, bool infinite, bool inertia = true, bool autoCorrect = false, float contentX = 0) {
        std::string pages;
        for (int i = 0; i < 5; ++i) {
            pages += std::string(i ? "," : "") + R"({"name": "Page)" + std::to_string(i) +
                     R"(", "rect": {"sizeDelta": [300, 400], "anchoredPosition": [)" +
                     std::to_string(300 * i) + ", 0]}}";
        }
        // Each entry brings its own leading comma, so the component list stays valid JSON with
        // neither, one or both of them.
        const std::string optional =
            std::string(
                snap
                    ? R"(, {"type": "Scroll.UI.UiSnapScroll", "_typeEase": "Linear", "_autoCorrectOnInit": )" +
                          std::string(autoCorrect ? "true" : "false") + "}"
                    : "") +
            (infinite ? R"(, {"type": "Scroll.UI.UiInfiniteScroll"})" : "");
        _world.LoadObjects(R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem", "_dragThreshold": 0}]},
            {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
             "children": [
                {"id": "view", "name": "View", "rect": {"sizeDelta": [600, 400]}, "components": [
                    {"type": "Engine.UI.Image"},
                    {"type": "Engine.UI.ScrollRect", "content": "#content", "vertical": false,
                     "movementType": "Unrestricted", "inertia": )" +
                           std::string(inertia ? "true" : "false") + R"(},
                    {"type": "Scroll.UI.UiScrollBase", "_offset": 300})" +
                           optional + R"(],
                 "children": [{"id": "content", "name": "Content",
                               "rect": {"sizeDelta": [300, 400], "anchoredPosition": [)" +
                           std::to_string(contentX) + R"(, 0]},
                               "children": [)" +
                           pages + R"(]}]}]}]})");
        _world.Step();
    }

    // Looked up at each call, because tests that load several scenes replace the view. The
    // accessors dereference unchecked: Load must have run, and snap() needs a scene loaded with
    // `snap`.
    Engine::GameObject& viewObject() const { return *Engine::GameObject::Find("View"); }
    UiScrollBase& base() const { return *viewObject().GetComponent<UiScrollBase>(); }
    UiSnapScroll& snap() const { return *viewObject().GetComponent<UiSnapScroll>(); }
    Engine::UI::ScrollRect& view() const { return *viewObject().GetComponent<Engine::UI::ScrollRect>(); }
    // A page's x in the view's space.
    float PageX(int index) const {
        const Engine::Transform* page = viewObject().transform().Find("Content/Page" + std::to_string(index));
        return viewObject().transform().InverseTransformPoint(page->position()).x;
    }

    // Presses at the view's centre and drags by `dx` pixels in `steps` frames.
    void DragBy(float dx, int steps = 4) {
        // Pressing one pixel above the centre and moving down first starts the drag without
        // horizontal movement, so the whole of `dx` then shows in the page positions.
        Engine::InputInjector::BeginTouch(1, {960, 541});
        _world.Step();
        Engine::InputInjector::MoveTouch(1, {960, 540});
        _world.Step();
        for (int i = 1; i <= steps; ++i) {
            Engine::InputInjector::MoveTouch(1, {960 + dx * static_cast<float>(i) / steps, 540});
            _world.Step();
        }
        _releaseX = 960 + dx;
    }
    // Releases the drag with the view moving at `speed` pixels a second.
    void ReleaseAt(float speed) {
        // Set just before the touch ends, so that the snap's end-of-drag handler reads this speed
        // and not the one the drag produced.
        view().SetVelocity({speed, 0});
        // Released where the last move ended, so the release itself shifts nothing.
        Engine::InputInjector::EndTouch(1, {_releaseX, 540});
        _world.Step();
    }

    Engine::Testing::TestWorld _world;
    float _releaseX = 960;
};

TEST_F(UiScrollTest, ThePageNearTheOriginIsCurrentAndTheEdgesComeFromTheOffset) {
    Load(false, false, /*inertia=*/false);
    // Page 1 goes from 300 to -20, within the 150 that counts as near the origin.
    DragBy(-320);
    ReleaseAt(0);
    // Five pages at an offset of 300 make 1500, and half of that is 750.
    EXPECT_FLOAT_EQ(base().disableEdge(), 750);
    EXPECT_FLOAT_EQ(base().distanceEdge(), 1500);
    EXPECT_EQ(base().currentId(), 1) << "page 1 is 20 from the origin";
    // At -120 page 1 is still within 150, while page 2 at 180 is not.
    DragBy(-100);
    ReleaseAt(0);
    EXPECT_EQ(base().currentId(), 1) << "page 1 at -120, page 2 at 180";
    DragBy(-40);
    ReleaseAt(0);
    EXPECT_EQ(base().currentId(), 2) << "page 1 at -160, page 2 at 140";
    // Only offsets above 0 are accepted, so the old one stays.
    base().SetOffset(0);
    EXPECT_FLOAT_EQ(base().offset(), 300);
}

TEST_F(UiScrollTest, GetIdWrapsWithWrapAroundAndClampsWithout) {
    struct Case {
        bool infinite;
        // For five pages: -1 wraps to 4, 7 to 2 and -6 to 4; clamping gives 0 for -1 and 4 for 7,
        // and leaves 3 alone.
        int index, id;
    } cases[] = {{true, -1, 4}, {true, 7, 2}, {true, -6, 4}, {false, -1, 0}, {false, 7, 4}, {false, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.infinite ? " wrapping" : " clamped"));
        Load(false, c.infinite);
        EXPECT_EQ(base().GetId(c.index), c.id);
        // The view is found by name, so the old one has to go before the next Load creates another
        // "View".
        Engine::World::Current().Destroy(Engine::GameObject::Find("Canvas"));
        _world.Step();
    }
}

TEST_F(UiScrollTest, ASlowReleaseSnapsToTheCurrentPageAtTheFirstCheck) {
    Load(true, false);
    // Page 1 is now at 100 and page 0 at -200, so page 1 is current.
    DragBy(-200);
    // 800 is below the default lower threshold of 1000: no flick, and slow enough for the first
    // check to start the move.
    ReleaseAt(-800);
    EXPECT_TRUE(snap().isMoving()) << "the first end-of-frame check saw 800";
    // Longer than the default tween of 0.4 s.
    _world.StepSeconds(0.45f);
    EXPECT_NEAR(PageX(1), 0, 0.5f);
    EXPECT_EQ(view().velocity(), Vector2::zero);
}

TEST_F(UiScrollTest, AFastReleaseWaitsUntilTheViewHasSlowedDown) {
    Load(true, false);
    DragBy(-100);
    // 6000 lies above the upper threshold of 5000, so this is no flick either; the snap waits for
    // the speed to drop to 1000.
    ReleaseAt(-6000);
    _world.StepFrames(10);
    EXPECT_FALSE(snap().isMoving());
    EXPECT_LT(PageX(0), -500) << "the view coasts on";
    _world.StepSeconds(1.5f);
    // No page follows page 4, so it stays current after coasting past the origin, and the snap
    // brings it back.
    EXPECT_EQ(base().currentId(), 4) << "the last page that passed the origin";
    EXPECT_NEAR(PageX(4), 0, 0.5f);
}

TEST_F(UiScrollTest, AFlickGoesToThePageOfItsDirectionNotNextToTheCurrentOne) {
    struct Case {
        float speed;
        int page;
    } cases[] = {{3000, 0}, {-3000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Load(true, false);
        DragBy(-600);  // page 2 at the origin
        ReleaseAt(c.speed);
        EXPECT_TRUE(snap().isMoving()) << "a flick moves at once";
        _world.StepSeconds(0.45f);
        EXPECT_NEAR(PageX(c.page), 0, 0.5f);
        Engine::World::Current().Destroy(Engine::GameObject::Find("Canvas"));
        _world.Step();
    }
}

TEST_F(UiScrollTest, WrapAroundMovesAPageBeyondHalfTheContentByItsLength) {
    Load(false, true, /*inertia=*/false);
    EXPECT_EQ(view().movementType(), Engine::UI::ScrollRect::MovementType::Unrestricted);
    // A single pixel is enough to cause the first scroll change, on which the far pages are moved.
    DragBy(-1, 1);
    ReleaseAt(0);
    // Page 3 would be at 899, beyond 750, so it moves back by 1500 to -601; page 4 goes from 1199
    // to -301 in the same way.
    EXPECT_NEAR(PageX(3), 900 - 1 - 1500, 1e-3f);
    EXPECT_NEAR(PageX(4), 1200 - 1 - 1500, 1e-3f);
    EXPECT_NEAR(PageX(2), 600 - 1, 1e-3f);
    DragBy(-150, 2);
    ReleaseAt(0);
    EXPECT_NEAR(PageX(2), 449, 1e-3f) << "within half the content: stays";
    // Page 4, at -451 by now, would reach -931 and comes back at 569 on the other side.
    DragBy(-480, 4);
    ReleaseAt(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_LE(std::fabs(PageX(i)), 750) << "page " << i;
    }
}

TEST_F(UiScrollTest, AutoCorrectionCentresTheFirstPageShortlyAfterStart) {
    // The content starts 120 to the left, and no drag follows: the correction alone has to move
    // page 0.
    Load(true, false, true, /*autoCorrect=*/true, /*contentX=*/-120);
    EXPECT_NEAR(PageX(0), -120, 1e-3f);
    _world.StepSeconds(0.15f);
    EXPECT_NEAR(PageX(0), -120, 1e-3f) << "not before 0.2 s";
    // 0.75 s in total, past the 0.2 s delay and the 0.4 s tween.
    _world.StepSeconds(0.6f);
    EXPECT_NEAR(PageX(0), 0, 0.5f);
}

}  // namespace
}  // namespace Scroll::UI
