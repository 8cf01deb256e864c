/*
 * Checks a ScrollRect on a real canvas by moving its content and reading back the content's
 * anchored position, whose y grows as the content scrolls up. Some tests call the screen-point
 * drag methods directly, with a frame between points; one sends touches through the input injector
 * and the event system; the others set the velocity or the normalised position. The fixture shares
 * the view, its content and the positions reported by onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

namespace Engine::UI {
namespace {

// A 200x200 view at the screen's centre (960, 540) over content 600 high, anchored at the top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        RegisterUITypes(TypeRegistry::Instance());
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvasObject->AddComponent<Canvas>();
        GameObject* viewObject = GameObject::Create("Scroll", &canvasObject->transform(), TransformKind::Rect);
        dynamic_cast<RectTransform&>(viewObject->transform()).SetSizeDelta({200, 200});
        scroll = viewObject->AddComponent<ScrollRect>();
        content = dynamic_cast<RectTransform*>(&GameObject::Create("Content", &viewObject->transform(), TransformKind::Rect)->transform());
        // Anchored to the view's top edge and stretched across it, with the pivot at its own top:
        // anchored y is 0 with the tops aligned and 600 - 200 = 400 with the bottoms aligned.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener(Listener<Vector2>::Of([this](Vector2 position) { reported.push_back(position); }));
        Canvas::ForceUpdateCanvases();
        world.Step();
    }

    // One frame runs after each drag point, so the movement is spread over time and leaves a
    // velocity. From y 540 to 640 in 4 steps the points are 565, 590, 615 and 640. No frame
    // follows the release; callers step the world themselves when they need one.
    void Drag(Vector2 from, Vector2 to, int steps) {
        scroll->OnBeginDrag(from);
        for (int i = 1; i <= steps; ++i) {
            scroll->OnDrag(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        scroll->OnEndDrag(to);
    }

    Testing::TestWorld world;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> reported;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongEnabledAxesAndReportsIt) {
    Drag({960, 540}, {1000, 640}, 4);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.75f, 1e-4f);  // 100 of the 400 hidden units, from the top
    EXPECT_GT(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDecays) {
    content->SetAnchoredPosition({0, 100});
    scroll->SetVelocity({0, 500});
    world.StepSeconds(1);
    // 500 * (0.135^t - 1) / ln 0.135 over one second is about 216.
    EXPECT_NEAR(content->anchoredPosition().y, 100 + 216, 8);
    // The tolerances here and above leave room for summing frame by frame instead of integrating
    // exactly.
    EXPECT_NEAR(scroll->velocity().y, 500 * 0.135f, 5);
    // Without inertia the next frame drops the remaining velocity instead of letting it decay.
    scroll->SetInertia(false);
    world.Step();
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollRectTest, MovementTypesDecideWhatHappensPastTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        float whileDragged;  // after pulling 100 below the top edge
        float afterwards;    // a second after release
    } cases[] = {
        {ScrollRect::MovementType::Unrestricted, -100, -100},
        {ScrollRect::MovementType::Clamped, 0, 0},
        {ScrollRect::MovementType::Elastic, -43.4f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one content, so position and speed are reset. Inertia is off, so what
        // follows the release comes from the movement type alone: Unrestricted stays at -100,
        // while Elastic, having yielded about 43 of the 100 units pulled, returns to 0.
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        scroll->SetInertia(false);
        scroll->SetMovementType(c.type);
        Drag({960, 540}, {960, 440}, 2);
        EXPECT_NEAR(content->anchoredPosition().y, c.whileDragged, 0.5f);
        world.StepSeconds(1);
        EXPECT_NEAR(content->anchoredPosition().y, c.afterwards, 0.5f);
    }
}

TEST_F(ScrollRectTest, AFingerDraggedThroughTheEventSystemScrollsTheContent) {
    GameObject::Create("EventSystem")->AddComponent<EventSystems::EventSystem>();
    Canvas::rootCanvases().front()->gameObject().AddComponent<GraphicRaycaster>();
    // The fixture's objects carry no graphic, so the Image gives the raycaster something to hit
    // under the finger.
    scroll->gameObject().AddComponent<Image>();
    world.Step();
    InputInjector::BeginTouch(3, {960, 500});
    world.Step();
    for (float y = 520; y <= 620; y += 20) {
        InputInjector::MoveTouch(3, {960, y});
        world.Step();
    }
    // The drag begins past the 10-pixel threshold, at 520: the content follows from there.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 0.5f);
    EXPECT_TRUE(scroll->isDragging());
    InputInjector::EndTouch(3, {960, 620});
    world.Step();
    EXPECT_FALSE(scroll->isDragging());
    world.Step();
    EXPECT_GT(content->anchoredPosition().y, 105) << "released while moving: inertia carries it on";
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    // Bottoms aligned: all 400 hidden units lie above the view.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-5f);
}

}  // namespace
}  // namespace Engine::UI
