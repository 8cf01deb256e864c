/*
 * Checks the layout groups by building a small canvas, forcing or stepping a layout and comparing
 * rectangles with sums done by hand. The fixture puts a 300 x 400 panel on the canvas; a test adds
 * a group to it, then children of known size. The last test counts layout runs instead, to show
 * that they follow changes and do not repeat.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

// Holds the world, canvas and panel of one test. Members are destroyed in reverse order, so the
// sprites go before the texture they were cut from, and both go before the world.
class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        // The registry is a shared instance and this constructor runs once per test, so
        // registering the same types again has to be harmless.
        RegisterUITypes(TypeRegistry::Instance());
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas = canvasObject->AddComponent<Canvas>();
        // Later numbers assume the panel's pivot is at its centre: its edges are at x -150 and
        // 150, y -200 and 200.
        panel = Rect("Panel", canvasObject->transform(), {300, 400});
    }
    static RectTransform* Rect(const std::string& name, Transform& parent, Vector2 size) {
        auto* rect = dynamic_cast<RectTransform*>(&GameObject::Create(name, &parent, TransformKind::Rect)->transform());
        rect->SetSizeDelta(size);
        return rect;
    }
    // A child whose preferred size is its sprite's: `w` x `h` canvas units.
    RectTransform* Item(const std::string& name, float w, float h) {
        // Starts at 1 x 1, so any larger size found later must come from the layout.
        RectTransform* rect = Rect(name, *panel, {1, 1});
        sprites.push_back(Sprite::Create(texture, ::Engine::Rect(0, 0, w, h)));
        rect->gameObject().AddComponent<Image>()->SetSprite(sprites.back().get());
        return rect;
    }
    static ::Engine::Rect InParent(const RectTransform& rect) {
        // The rectangle is relative to its pivot and the local position is where that pivot sits
        // in the parent, so their sum is the box in parent space. This holds for children without
        // rotation or scale.
        const ::Engine::Rect r = rect.rect();
        const Vector3 p = rect.localPosition();
        return ::Engine::Rect(p.x + r.x, p.y + r.y, r.width, r.height);
    }

    Testing::TestWorld world;
    Texture2D texture{256, 256};
    std::vector<std::unique_ptr<Sprite>> sprites;
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksPreferredHeightsAndExpandsWidths) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 10, 10});
    group->SetSpacing(5);
    // Left on, this would share the spare height between the items and they would not keep 30 and
    // 20.
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Item("A", 50, 30);
    RectTransform* b = Item("B", 80, 20);
    Canvas::ForceUpdateCanvases();
    // Left edge -150 + 10, width 300 - 20; the top is at 200 - 10 = 190, so a height of 30 puts
    // the bottom at 160.
    EXPECT_EQ(InParent(*a), ::Engine::Rect(-140, 160, 280, 30));
    // Starts below A and the spacing: 160 - 5 - 20 = 135.
    EXPECT_EQ(InParent(*b), ::Engine::Rect(-140, 135, 280, 20));
    EXPECT_FLOAT_EQ(group->preferredSize(1), 10 + 30 + 5 + 20 + 10);
    EXPECT_FLOAT_EQ(group->preferredSize(0), 80 + 20);

    panel->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(panel->rect().height, 75);
    // The panel is now 75 high with its top at 37.5, so A's bottom is at 37.5 - 10 - 30 = -2.5.
    EXPECT_EQ(InParent(*a), ::Engine::Rect(-140, -2.5f, 280, 30));
}

TEST_F(LayoutGroupTest, HorizontalGroupPlacesFixedChildrenByAlignment) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(10);
    RectTransform* a = Rect("A", *panel, {40, 40});
    RectTransform* b = Rect("B", *panel, {60, 20});
    // If the inactive child were counted, its width of 500 would push the other two far to the
    // left.
    Rect("Hidden", *panel, {500, 500})->gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    // 40 + 10 + 60 = 110 centred in 300.
    EXPECT_EQ(InParent(*a), ::Engine::Rect(-55, -20, 40, 40));
    // x is -55 + 40 + 10 = -5; across the axis the child is centred by itself, so y is -20 / 2.
    EXPECT_EQ(InParent(*b), ::Engine::Rect(-5, -10, 60, 20));
}

TEST_F(LayoutGroupTest, ForceExpandSharesTheSpaceLeftAmongControlledChildren) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Item("A", 50, 10);
    RectTransform* b = Item("B", 150, 10);
    Canvas::ForceUpdateCanvases();
    // 100 left over, 50 each.
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    EXPECT_FLOAT_EQ(b->rect().width, 200);
    // A fills 100 from the left edge, so B begins at -150 + 100.
    EXPECT_FLOAT_EQ(InParent(*b).x, -50);
    EXPECT_FLOAT_EQ(a->rect().height, 10);
}

// Layout runs in the frame's drawing only after something it reads changed, once per change.
TEST_F(LayoutGroupTest, ACanvasLaysOutOnlyAfterAChangeAndOncePerChange) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    panel->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* label = Rect("Label", *panel, {1, 1});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one line");
    Item("Icon", 50, 30);
    // Lets the layouts caused by the setup finish before the count is taken as the baseline.
    world.StepFrames(3);
    const int settled = canvas->layoutCount();
    const float settledHeight = panel->rect().height;
    world.StepFrames(5);
    EXPECT_EQ(canvas->layoutCount(), settled) << "an unchanged canvas lays out nothing";

    // The changes add up, as none is undone before the next. The text case must come before its
    // label is deactivated, and the spacing case before the group is disabled.
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"text", [&] { text->SetText("one line\nand a second"); }},
        {"rectangle", [&] { panel->SetSizeDelta({280, panel->sizeDelta().y}); }},
        {"layout setting", [&] { group->SetSpacing(12); }},
        {"object deactivated", [&] { label->gameObject().SetActive(false); }},
        {"component disabled", [&] { group->SetEnabled(false); }},
        {"screen size", [] { Screen::SetSize(1280, 720); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = canvas->layoutCount();
        c.change();
        world.Step();
        EXPECT_EQ(canvas->layoutCount(), before + 1);
        world.StepFrames(3);
        // The sizes written by the layout itself must not count as a new change, or the count
        // would go on rising here.
        EXPECT_EQ(canvas->layoutCount(), before + 1);
    }
    EXPECT_NE(panel->rect().height, settledHeight) << "the changes were laid out";
    // The screen size is static and would carry over into later tests. A failed EXPECT does not
    // end the test, so this line is still reached.
    Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Engine::UI
