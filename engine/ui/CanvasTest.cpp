/*
 * Checks canvases in a test world with a null render backend: where layout puts rectangles, how
 * the scaler blends, what is drawn and in which order, what raycasts find, and when buttons click.
 * The layout tests call ForceUpdateCanvases and read the results directly, while the drawing tests
 * step the world and read the backend's last frame. Rectangles made without a size are 100 by 100
 * units around their parent's centre, and several expected numbers rest on that.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UITypes.h"

namespace Engine::UI {
namespace {

// Gives each test its own world and backend. Members are built before the constructor's body runs,
// so the backend exists when its address is handed to the render system.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        RegisterUITypes(TypeRegistry::Instance());
        RenderSystem::Current().SetBackend(&backend);
    }
    // The screen size is shared state that outlives the fixture, so tests that change it would
    // otherwise affect those run after them.
    ~CanvasTest() override { Screen::SetSize(1920, 1080); }

    // The scaler works against a 1920x1080 reference. With the default match of 0 only the width
    // counts, so a 960 pixel wide screen gives scale 0.5.
    Canvas* MakeCanvas(const std::string& name, float matchWidthOrHeight = 0) {
        GameObject* object = GameObject::Create(name, nullptr, TransformKind::Rect);
        auto* canvas = object->AddComponent<Canvas>();
        auto* scaler = object->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1920, 1080});
        scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
        return canvas;
    }
    static RectTransform* MakeRect(const std::string& name, Transform& parent) {
        // The cast succeeds because the object is created with TransformKind::Rect. With another
        // kind it would give null, which the callers don't check for.
        return dynamic_cast<RectTransform*>(&GameObject::Create(name, &parent, TransformKind::Rect)->transform());
    }

    Testing::TestWorld world;
    NullRenderBackend backend;
};

// World positions under a canvas are screen pixels; the table checks where anchors, pivots, size
// deltas and offsets put a rectangle at two canvas scales.
TEST_F(CanvasTest, RectTransformLayoutForAnchorsAndPivotsAtTwoScales) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;  // with a 1920x1080 reference: scale 1 or 0.5
        // sizeDelta is added to the span between the anchors: a full stretch with -40 is 1920 - 40
        // = 1880 wide, while for anchors at one point it is the size itself.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Given as x, y, width, height. In "top-left corner, half scale" the anchor is at (0,
        // 1080) units and the offset moves the pivot to (20, 1070). The 80 units of height hang
        // below it, down to 990, and halving everything gives 10, 495, 150, 40.
        Rect expected;  // screen pixels
    } cases[] = {
        {"centre point", 1920, 1080, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"centre point, half scale", 960, 540, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {430, 245, 100, 50}},
        {"top-left corner, pivot top-left", 1920, 1080, {0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -10}, {20, 990, 300, 80}},
        {"top-left corner, half scale", 960, 540, {0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -10}, {10, 495, 150, 40}},
        {"bottom-right, pivot bottom-right", 1920, 1080, {1, 0}, {1, 0}, {1, 0}, {100, 100}, {-5, 5}, {1815, 5, 100, 100}},
        {"full stretch with inset", 1920, 1080, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"full stretch, half scale", 960, 540, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {10, 5, 940, 530}},
        {"top band stretched across", 1920, 1080, {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 880, 1920, 200}},
        {"top band, pivot moved", 1920, 1080, {0, 1}, {1, 1}, {0.5f, 0}, {0, 200}, {0, -200}, {0, 880, 1920, 200}},
        {"left column, half scale", 960, 540, {0, 0}, {0, 1}, {0, 0.5f}, {400, -100}, {50, 0}, {25, 25, 200, 490}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect("Panel", canvas->transform());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        Canvas::ForceUpdateCanvases();
        const auto corners = rect->GetWorldCorners();
        // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix the whole
        // unrotated rectangle.
        EXPECT_NEAR(corners[0].x, c.expected.xMin(), 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expected.yMin(), 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expected.xMax(), 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expected.yMax(), 1e-3f);
        EXPECT_EQ(rect->anchoredPosition(), c.anchoredPosition) << "layout keeps the anchored position";
        // This row's canvas goes before the next row builds its own, so that the next layout deals
        // with a single canvas at the new screen size.
        World::Current().Destroy(&canvas->gameObject());
        world.Step();
    }
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightOnALogarithmicScale) {
    Screen::SetSize(1920, 2160);  // width ratio 1, height ratio 2
    Canvas* width = MakeCanvas("Width", 0);
    Canvas* height = MakeCanvas("Height", 1);
    Canvas* between = MakeCanvas("Between", 0.5f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(width->scaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(height->scaleFactor(), 2.f);
    // The blend is halfway between the exponents 0 and 1, hence the square root of 2. A plain
    // average of the two ratios would give 1.5.
    EXPECT_NEAR(between->scaleFactor(), std::sqrt(2.f), 1e-5f);
    // In canvas units, 1920x2160 pixels at scale 2 are 960x1080.
    EXPECT_EQ(height->rectTransform().rect().size(), Vector2(960, 1080));
}

TEST_F(CanvasTest, GraphicsDrawInTreeOrderWithNestedGroupAlphaAndMaskClips) {
    Screen::SetSize(1920, 1080);
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* back = MakeRect("Back", canvas->transform());
    back->gameObject().AddComponent<Image>();
    RectTransform* panel = MakeRect("Panel", canvas->transform());
    panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->gameObject().AddComponent<RectMask2D>();
    RectTransform* inner = MakeRect("Inner", *panel);
    inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Wider than the 100 unit panel, so the mask above has something to cut off.
    inner->SetSizeDelta({400, 50});
    auto* image = inner->gameObject().AddComponent<Image>();
    image->SetColor(Color(1, 0, 0, 1));
    RectTransform* alone = MakeRect("Alone", *inner);
    auto* ignoring = alone->gameObject().AddComponent<CanvasGroup>();
    ignoring->SetAlpha(0.8f);
    ignoring->SetIgnoreParentGroups(true);
    alone->gameObject().AddComponent<Image>();
    world.Step();

    // The panel has a group and a mask but no graphic, so it adds no draw of its own.
    EXPECT_EQ(backend.LastFrameSources(), (std::vector<std::string>{"Back", "Inner", "Alone"}));
    const std::vector<DrawCommand> draws = backend.LastFramePieces();
    ASSERT_EQ(draws.size(), 3u);
    // The two groups multiply to 0.25, and 255 * 0.25 = 63.75 rounds to 64.
    EXPECT_EQ(draws[1].vertices[0].color, Color32(255, 0, 0, 64));
    // The ignoring group drops the 0.25 from above and keeps its own 0.8: 255 * 0.8 = 204.
    EXPECT_EQ(draws[2].vertices[0].color.a, 204);
    EXPECT_FALSE(draws[0].clip.has_value());
    ASSERT_TRUE(draws[1].clip.has_value());
    // The clip is the panel's rectangle, not the image's: 100 by 100 around (960, 540) starts at
    // (910, 490).
    EXPECT_EQ(*draws[1].clip, Rect(910, 490, 100, 100));
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderOverTheCameras) {
    // Created first but given the higher order, so drawing in order of creation would fail the
    // test.
    Canvas* top = MakeCanvas("Top");
    top->SetSortingOrder(10);
    MakeRect("on top", top->transform())->gameObject().AddComponent<Image>();
    Canvas* below = MakeCanvas("Below");
    MakeRect("below", below->transform())->gameObject().AddComponent<Image>();
    world.Step();
    EXPECT_EQ(backend.LastFrameSources(), (std::vector<std::string>{"below", "on top"}));
}

TEST_F(CanvasTest, RaycastsFindTheTopmostGraphicsFirstAndHonourGroupsAndMasks) {
    Canvas* back = MakeCanvas("Back");
    back->gameObject().AddComponent<GraphicRaycaster>();
    Canvas* front = MakeCanvas("Front");
    // Stays at order 0 for the other canvas, so hits on the front canvas must all come before
    // those on the back one.
    front->SetSortingOrder(1);
    front->gameObject().AddComponent<GraphicRaycaster>();
    MakeRect("back panel", back->transform())->gameObject().AddComponent<Image>();
    MakeRect("front panel", front->transform())->gameObject().AddComponent<Image>();
    RectTransform* group = MakeRect("group", front->transform());
    auto* canvasGroup = group->gameObject().AddComponent<CanvasGroup>();
    MakeRect("in group", *group)->gameObject().AddComponent<Image>();
    MakeRect("not a target", front->transform())->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
    RectTransform* masked = MakeRect("mask", front->transform());
    // Leaves only x 955 to 965 of the image inside visible, so the point 30 pixels off centre
    // misses it while still hitting the 100 wide panels.
    masked->SetSizeDelta({10, 10});
    masked->gameObject().AddComponent<RectMask2D>();
    MakeRect("clipped", *masked)->gameObject().AddComponent<Image>();
    Canvas::ForceUpdateCanvases();

    auto names = [](Vector2 point) {
        std::vector<std::string> out;
        for (const GraphicHit& hit : GraphicRaycaster::RaycastAll(point)) out.push_back(hit.gameObject->name());
        return out;
    };
    const Vector2 centre(960, 540);
    // Within a canvas the later graphics come first, the reverse of draw order. The image that is
    // no raycast target covers the point too but must not be listed.
    EXPECT_EQ(names(centre), (std::vector<std::string>{"clipped", "in group", "front panel", "back panel"}));
    EXPECT_EQ(names({960 + 30, 540}), (std::vector<std::string>{"in group", "front panel", "back panel"}));
    // No layout pass follows this change, so the next raycast has to read the group's flag as it
    // stands now.
    canvasGroup->SetBlocksRaycasts(false);
    EXPECT_EQ(names({960 + 30, 540}), (std::vector<std::string>{"front panel", "back panel"}));
    // x 1160 lies beyond the panels' right edge at 1010.
    EXPECT_TRUE(names({960 + 200, 540}).empty());
}

TEST_F(CanvasTest, ButtonsClickOnlyWhenTheyAndTheirGroupsAreInteractable) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* group = MakeRect("Group", canvas->transform());
    auto* canvasGroup = group->gameObject().AddComponent<CanvasGroup>();
    auto* button = MakeRect("Button", *group)->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(Listener<>::Of([&] { ++clicks; }));

    EXPECT_TRUE(button->Press());
    // Each obstacle is removed before the next is set, so every refusal below has a single cause:
    // the group, the button's own flag, then the disabled component.
    canvasGroup->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    canvasGroup->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Press());
    // The one click is from the first press. A refused press returns false and must not reach the
    // listeners either.
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AwaitedClicksCompleteOnClickAndEndCancelledOtherwise) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeRect("Button", canvas->transform())->gameObject().AddComponent<Button>();
    Async::CancellationTokenSource source;
    // Two waits are pending on the same button, and a single click has to complete both.
    Async::Task<> withToken = button->OnClickAsync(source.token());
    Async::Task<> withoutToken = button->OnClickAsync();
    button->SetInteractable(false);
    button->Press();
    EXPECT_FALSE(withToken.IsCompleted()) << "a refused press is no click";
    button->SetInteractable(true);
    button->Press();
    EXPECT_TRUE(withToken.IsCompletedSuccessfully());
    EXPECT_TRUE(withoutToken.IsCompletedSuccessfully());

    Async::Task<> cancelled = button->OnClickAsync(source.token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    // The source stays cancelled after the wait above, so a new wait with its token must not stay
    // pending.
    EXPECT_TRUE(button->OnClickAsync(source.token()).IsCanceled()) << "a cancelled token ends it at once";

    // Has no token, so cancellation can come only from the button's destruction.
    Async::Task<> pending = button->OnClickAsync();
    World::Current().Destroy(&button->gameObject());
    world.Step();
    EXPECT_TRUE(pending.IsCanceled()) << "the button went first";
}

}  // namespace
}  // namespace Engine::UI
