/*
 * Drives whole scrolls through simulated drags and world steps, then checks where the root and the
 * items end up, which id is current and what was announced. Load builds a scroll from a fragment
 * of settings over the defaults; a test then moves it by Drag, by DragWithoutRelease followed by
 * Release, or by MoveRootTo, and reads the outcome as world positions. The expected numbers follow
 * from a spacing of 5 unless a test sets another, and from 60 frames a second. The size rule alone
 * is tested on a bare modifier, without a scene.
 */
#include "utils/scroll/Scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/delegates/Listener.h"
#include "utils/scroll/ContentView.h"
#include "utils/scroll/Detail/ScrollTestScene.h"
#include "utils/scroll/ScrollResizingModifier.h"

namespace Scroll {
namespace {

using Detail::RecordingView;
using Engine::Vector2;

class ScrollTest : public Detail::ScrollTestScene {
protected:
    // World x, so the root's own shift is included: an item laid out at 5 reads 6 once the root
    // stands at 1.
    float X(int index) const { return item(index).position().x; }
    std::vector<float> Positions(int count) const {
        std::vector<float> positions;
        for (int i = 0; i < count; ++i) positions.push_back(X(i));
        return positions;
    }

    // Along the axis the items read id after id (wrapping) at `spacing` apart, one of them within
    // half a spacing of the centre.
    void ExpectCyclicOrder(int count, float spacing) const {
        // Pairs sort by position first, which leaves the ids in the order in which they stand
        // along the axis.
        std::vector<std::pair<float, int>> byPosition;
        for (int i = 0; i < count; ++i) byPosition.emplace_back(X(i), view(i).id);
        std::sort(byPosition.begin(), byPosition.end());
        float nearest = std::fabs(byPosition.front().first);
        for (int k = 0; k + 1 < count; ++k) {
            EXPECT_NEAR(byPosition[k + 1].first - byPosition[k].first, spacing, 1e-3f)
                << "between places " << k;
            // The remainder lets the last id be followed by the first: with five items, 4 is
            // followed by 0.
            EXPECT_EQ(byPosition[k + 1].second, (byPosition[k].second + 1) % count) << "after place " << k;
            nearest = std::min(nearest, std::fabs(byPosition[k + 1].first));
        }
        // A row that kept its order and spacing but drifted off to one side passes the loop above
        // and fails only here.
        EXPECT_LE(nearest, spacing / 2 + 1e-3f) << "the row covers the centre";
    }
    // Moves the root to `x` in one step (one pass of the modifiers).
    void MoveRootTo(float x) {
        behaviour().ScrollContentToTarget({x, 0, 0}, 0, Engine::Tween::Ease::Linear);
        _world.Step();
    }
};

// By default three items come before the current one, so the row starts at -15 with id 0 - 3,
// which wraps to 2 among five items and to 1 among two. The border itself counts as outside: the
// item at -10 is inactive, the one at -5 active.
TEST_F(ScrollTest, LaysTheItemsOutAroundTheCurrentOne) {
    struct Case {
        const char* name;
        int items;
        std::vector<int> order;        // ids in layout order
        std::vector<float> positions;  // x by id
        std::vector<bool> active;      // by id, with the default border of 10
    } cases[] = {
        {"five items", 5, {2, 3, 4, 0, 1}, {0, 5, -15, -10, -5}, {true, true, false, false, true}},
        {"two items, the ids wrap", 2, {1, 0}, {-10, -15}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is shared by all views, so the entries of the previous case have to go before
        // the next load.
        RecordingView::layoutOrder.clear();
        Load("", c.items);
        EXPECT_EQ(RecordingView::layoutOrder, c.order);
        EXPECT_EQ(Positions(c.items), c.positions);
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ(item(i).gameObject().activeSelf(), c.active[i]) << "item " << i;
        // Item 0 is the current one in both cases, even where the layout puts it at -10.
        EXPECT_EQ(view(0).centred, 1);
        // Destroyed objects go at the next step, so the step is needed for the next case to load
        // into a world without this scroll.
        Engine::World::Current().Destroy(Engine::GameObject::Find("Scroll"));
        _world.Step();
    }
}

// The cases run in sequence on one scroll, so whether an id is announced depends on the case
// before: 5 wraps to 0 and is a change from 4, but 0 and 10 then leave 0 current and announce
// nothing. Negative ids wrap upwards, as -6 + 10 = 4.
TEST_F(ScrollTest, CurrentIdWrapsIntoTheItemsAndIsAnnouncedOnlyWhenItChanges) {
    Load("", 5);
    std::vector<int> announced;
    behaviour().changedCurrentObjectId().Add(
        Engine::Listener<int>::Of([&](int id) { announced.push_back(id); }));
    struct Case {
        int set, current;
        std::vector<int> announced;
    } cases[] = {{-1, 4, {4}}, {5, 0, {0}}, {0, 0, {}}, {10, 0, {}}, {-6, 4, {4}}, {7, 2, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        announced.clear();
        behaviour().ChangeCurrentIdOfObject(c.set);
        EXPECT_EQ(behaviour().currentIdOfObject(), c.current);
        EXPECT_EQ(announced, c.announced);
    }
}

// With two items before the current one the row spans -10 to 10, so the root can go 10 either way
// before an end item stands at the centre. A drag counts threefold here: 10 units would give 30
// and stop at 10, while 1 unit gives 3.
TEST_F(ScrollTest, WithoutWrapAroundTheContentTravelsUntilAnOuterItemReachesTheCentre) {
    Load(R"("_countObjectsCreatedBeforeCurrent": 2, "_clampDragValue": 3)", 5);
    ASSERT_EQ(Positions(5), (std::vector<float>{0, 5, 10, -10, -5}));
    struct Case {
        const char* name;
        float drag, root;
    } cases[] = {{"far right", 10, 10}, {"far left", -10, -10}, {"within", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the start first, or each drag would add to where the previous case left the
        // root.
        behaviour().ScrollContentToTarget({0, 0, 0}, 0, Engine::Tween::Ease::Linear);
        _world.Step();
        Drag({-c.drag / 2, 0}, {c.drag / 2, 0});
        EXPECT_NEAR(root().position().x, c.root, 1e-4f);
    }
}

TEST_F(ScrollTest, WrapAroundMovesTheItemsPastABorderToTheOtherEnd) {
    // Items at -10 ... 10 (two before the current one): the borders are at -10 and 10.
    Load(R"("isScrollInfinite": true, "_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 100)",
         5);
    ASSERT_EQ(Positions(5), (std::vector<float>{0, 5, 10, -10, -5}));
    MoveRootTo(1);
    EXPECT_EQ(Positions(5), (std::vector<float>{1, 6, -14, -9, -4}))
        << "the item at 11 goes one spacing below the lowest (-9), the others stay";
}

// A wrapped item travels the length of the whole row, 5 items x 5 units = 25. In the second case
// the items at 11 and 16 are both past the border at 10: 16 goes first, one spacing below the
// lowest at -4, to -9, and 11 then follows to -14. Taken the other way round, the two would end up
// swapped. With three items before the current one the borders lie at -15 and 15, so only the move
// to -16 wraps an item.
TEST_F(ScrollTest, WrapAroundKeepsOrderAndSpacingWhereTheRuleAloneWouldNot) {
    // Each case: a row and one move that taken item by item would leave gaps or swap items.
    struct Case {
        const char* name;
        int before;  // items laid out before the current one
        float move;
        std::vector<float> positions;
    } cases[] = {
        {"a move of nothing finds the end items on both borders: only the high one goes", 2, 0,
         {0, 5, -15, -10, -5}},
        {"two items pass the high border at once: the farther goes first", 2, 6, {6, 11 - 25, 16 - 25, -4, 1}},
        {"more items before the current one: the borders reach the farthest item, none is beyond", 3, 1,
         {1, 6, -14, -9, -4}},
        {"more items before the current one, moved the other way", 3, -1, {-1, 4, -16 + 25, -11, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollInfinite": true, "_hideObjectBorderPosition": 100, "_countObjectsCreatedBeforeCurrent": )" +
                 std::to_string(c.before),
             5);
        MoveRootTo(c.move);
        EXPECT_EQ(Positions(5), c.positions);
        ExpectCyclicOrder(5, 5);
        Engine::World::Current().Destroy(Engine::GameObject::Find("Scroll"));
        _world.Step();
    }
}

// Each move is split into two drags of half its length, and the order is checked while the second
// is still held, before its release can add any motion. The state carries over from one move to
// the next, so an error in the wrapping would build up.
TEST_F(ScrollTest, WrapAroundKeepsTheItemsInOrderOverManyMoves) {
    Load(R"("isScrollInfinite": true, "_clampDragValue": 1, "_hideObjectBorderPosition": 100)", 5);
    for (float move : {0.f, 1.f, 3.5f, -7.f, 12.f, -26.f, 40.f, -2.5f, 0.3f, -13.f}) {
        SCOPED_TRACE(move);
        Drag({-move / 4, 0}, {move / 4, 0}, 2);
        DragWithoutRelease({-move / 4, 0}, {move / 4, 0}, 3);
        ExpectCyclicOrder(5, 5);
        Release({move / 4, 0});
    }
}

// 2 units in 5 frames of 1/60 s make 24 units a second. Scaled by 0.1 that is 2.4 a second, or
// 0.04 a frame; scaled by 100 it would be 40 a frame, which the restriction cuts to 0.25 in the
// direction of the drag.
TEST_F(ScrollTest, InertiaStartsAtTheReleaseSpeedCappedByTheRestriction) {
    // A drag of 2 units that begins 5 frames before its release: 24 units a second.
    struct Case {
        const char* name;
        float direction, clampSpeed, firstStep;
    } cases[] = {
        {"below the cap: 24 x 0.1 units a frame of 1/60 s", 1, 0.1f, 0.04f},
        {"above the cap", 1, 100, 0.25f},
        {"above the cap, leftwards", -1, 100, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollInfinite": true, "_clampDragValue": 1, "_inertiaRestriction": 0.25,
                "_clampInertiaDelayValue": 1, "_animationCurveEase": "Linear", "_clampSpeedValue": )" +
                 std::to_string(c.clampSpeed),
             5);
        DragWithoutRelease({0, 0}, {2 * c.direction, 0}, 4);
        // Read before the release, so that the difference below is the first step of the inertia
        // alone and not part of the drag.
        const float released = root().position().x;
        Release({2 * c.direction, 0});
        EXPECT_NEAR(root().position().x - released, c.firstStep, 1e-5f);
        _world.StepSeconds(1);
        Engine::World::Current().Destroy(Engine::GameObject::Find("Scroll"));
        _world.Step();
    }
}

// A release speed is a distance over a time, and here the time is zero: 0 / 0 would be NaN without
// movement and 1 / 0 infinite with it. Either would spoil the root's position for good, so the
// content must still come to rest on an item.
TEST_F(ScrollTest, AReleaseWithoutDragTimeStillSettles) {
    // With the game paused the drag takes no game time at all.
    struct Case {
        const char* name;
        float move;
    } cases[] = {{"no movement", 0}, {"a movement", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.1, "_clampDragValue": 1,
                "_clampSpeedValue": 1, "_inertiaRestriction": 0.5, "_clampInertiaDelayValue": 0.5,
                "_countObjectsCreatedBeforeCurrent": 2)",
             5);
        Engine::Time::SetTimeScale(0);
        Drag({0, 0}, {c.move, 0});
        // Game time has to run again before the steps that follow, or nothing could settle in
        // them.
        Engine::Time::SetTimeScale(1);
        _world.StepSeconds(2);
        const float x = root().position().x;
        ASSERT_FALSE(std::isnan(x));
        // The remainder is taken to the nearest multiple of 5, so a miss on either side reads as a
        // small number: 4.9 gives -0.1, not 4.9.
        EXPECT_NEAR(std::remainder(x, 5.f), 0, 1e-4f) << "an item rests at the centre";
        Engine::World::Current().Destroy(Engine::GameObject::Find("Scroll"));
        _world.Step();
    }
}

TEST_F(ScrollTest, ASnapLastsItsClampValuePerUnitOfDistance) {
    Load(
        R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.1, "_animationCurveEase": "Linear",
            "_distanceObjectsValue": 10, "_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 100,
            "_clampDragValue": 1)",
        5);
    int updates = 0;
    behaviour().SubscribeToUpdateContent(Engine::Listener<>::Of([&] { ++updates; }));
    Drag({0, 0}, {3, 0});  // item 0 rests 3 units right of the centre; no inertia
    // The drag has caused updates of its own; only those of the snap are to be counted.
    updates = 0;
    _world.StepFrames(9);
    EXPECT_NEAR(root().position().x, 1.5f, 1e-3f) << "half way after 0.15 s";
    _world.StepFrames(8);
    EXPECT_GT(root().position().x, 0.01f) << "still moving after 17 frames";
    _world.Step();
    EXPECT_NEAR(root().position().x, 0, 1e-4f) << "arrived after 0.3 s";
    EXPECT_EQ(updates, 18 + 1) << "every step and once more at the end";
    EXPECT_EQ(behaviour().currentIdOfObject(), 0);
}

// One item before the current one puts item 1 at -5. After a drag of 2.5 the two stand at 2.5 and
// -2.5, and the tie goes to item 0, which was current already, so nothing is announced.
TEST_F(ScrollTest, OfTwoEquallyNearItemsTheLowerIdBecomesCurrent) {
    Load(R"("_countObjectsCreatedBeforeCurrent": 1, "_clampDragValue": 1)", 2);
    ASSERT_EQ(Positions(2), (std::vector<float>{0, -5}));
    std::vector<int> announced;
    behaviour().changedCurrentObjectId().Add(
        Engine::Listener<int>::Of([&](int id) { announced.push_back(id); }));
    Drag({0, 0}, {2.5f, 0});
    EXPECT_EQ(Positions(2), (std::vector<float>{2.5f, -2.5f}));
    EXPECT_EQ(behaviour().currentIdOfObject(), 0);
    EXPECT_TRUE(announced.empty());
}

// The parent's shift of 4 and the drag of -1.5 leave item 0 at 2.5, with its neighbours 10 units
// away on either side. The snap has to take the root to world x 0; the same target applied as a
// local position would leave the item at 4.
TEST_F(ScrollTest, ASnapCentresTheItemAlsoUnderAMovedScrollObject) {
    Load(R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.1, "_distanceObjectsValue": 10,
            "_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 100, "_clampDragValue": 1)",
         5);
    Engine::GameObject::Find("Scroll")->transform().SetPosition({4, 1, 0});  // the root's parent
    Drag({0, 0}, {-1.5f, 0});
    _world.StepSeconds(1);
    EXPECT_NEAR(item(0).position().x, 0, 1e-4f) << "item 0 was nearest, 2.5 right of the centre";
}

TEST_F(ScrollTest, APauseHoldsTheContentAndItsEndSettlesOnTheCurrentItem) {
    Load(R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.05, "isScrollInfinite": true,
            "_clampDragValue": 1, "_clampSpeedValue": 1, "_inertiaRestriction": 0.2, "_clampInertiaDelayValue": 5,
            "_hideObjectBorderPosition": 100)",
         5);
    Drag({0, 0}, {2, 0});
    _world.StepFrames(5);
    auto& pause = *scroll().pauseScrollBehaviour();
    pause.OnPauseScroll(true);
    // From here on the root must hold still for a full second, although the release before the
    // pause had set it in motion.
    const float held = root().position().x;
    _world.StepSeconds(1);
    EXPECT_FLOAT_EQ(root().position().x, held) << "the inertia is over";
    pause.OnPauseScroll(false);
    _world.StepSeconds(1);
    EXPECT_NEAR(std::remainder(root().position().x, 5.f), 0, 1e-4f) << "an item rests at the centre";
    // The root's position shows only that some item is at the centre, since the row wraps around;
    // this ties that item to the current id.
    EXPECT_NEAR(item(behaviour().currentIdOfObject()).position().x, 0, 1e-4f);
}

// At 2.5, half a spacing, the size is 1 - 0.5 * 0.6 = 0.7, and at 5 the result of 0.4 is raised to
// 0.6. The y of 3 must have no effect, as the type is Horizontal.
TEST(ScrollResizingModifier, ScalesByDistanceFromTheCentre) {
    ScrollResizingModifier modifier;
    modifier.SetScrollType(ScrollType::Horizontal);
    modifier.SetDistanceBetweenObjects(5);
    modifier.SetObjectSize(0.6f, 1);
    struct Case {
        float x, scale;
    } cases[] = {{0, 1}, {2.5f, 0.7f}, {-2.5f, 0.7f}, {5, 0.6f}, {12, 0.6f}, {1e-6f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(modifier.GetCurrentScaleByPosition({c.x, 3}).x, c.scale, 1e-5f);
    }
    modifier.SetDistanceBetweenObjects(0);
    EXPECT_FLOAT_EQ(modifier.GetCurrentScaleByPosition({1, 0}).y, 0.6f) << "no spacing gives no NaN";
}

// The drag of 4 takes item 2 from 10 to 14, past the border, and wraps it to -11, so that the row
// runs from -11 to 9.
TEST_F(ScrollTest, SwitchesTurnedOffTakeEffectAtTheNextDragBegin) {
    Load(R"("isScrollInfinite": true, "isScrollShouldResizing": true, "_objectMinSizeValue": 0.6,
            "_objectMaxSizeValue": 1, "_clampDragValue": 1, "_countObjectsCreatedBeforeCurrent": 2)",
         5);
    EXPECT_FLOAT_EQ(item(1).localScale().x, 0.6f);
    Drag({0, 0}, {4, 0});
    EXPECT_NEAR(item(4).localScale().x, 1 - 1 / 5.f * 0.6f, 1e-4f) << "item 4 is 1 unit left of the centre";
    configuration().isScrollShouldResizing = false;
    configuration().isScrollInfinite = false;
    // A drag of no length begins, which applies the changed switches, yet leaves the root at 4 so
    // that the limits below can be worked out.
    DragWithoutRelease({0, 0}, {0, 0}, 1);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(item(i).localScale().x, 1) << "item " << i;
    // The limits are measured from where the items stand now: the root at 4, the items wrapped
    // to -11 ... 9.
    EXPECT_NEAR(behaviour().minBorder(), -15, 1e-4f);
    // The borders are the end items' places relative to the root: -11 - 4 = -15 and 9 - 4 = 5.
    EXPECT_NEAR(behaviour().maxBorder(), 5, 1e-4f);
    Release({0, 0});
}

TEST_F(ScrollTest, AddingAndRemovingItemsKeepsEachOnceAndTheCurrentIdInRange) {
    Load(R"("_clampDragValue": 1)", 5, "Scroll.Scroll", /*listInHolder=*/true);
    behaviour().ChangeCurrentIdOfObject(4);
    RecordingView::layoutOrder.clear();
    // The removed item is both the last and the current one, so the current id has to fall back
    // from 4 to 3.
    scroll().RemoveContent(item(4));
    EXPECT_EQ(scroll().contentHolder()->GetContentViews().size(), 4u);
    EXPECT_EQ(behaviour().currentIdOfObject(), 3);
    std::vector<int> ids = RecordingView::layoutOrder;
    // Sorted, because only the fact that each remaining id is laid out exactly once matters here,
    // not where the layout starts.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    _world.Step();  // the removed item is destroyed now
    EXPECT_EQ(Engine::GameObject::Find("Item4"), nullptr);

    scroll().AddContent(item(0));
    EXPECT_EQ(scroll().contentHolder()->GetContentViews().size(), 4u)
        << "an item held already is not added again";
    Engine::GameObject* extra = Engine::GameObject::Create("Extra");
    scroll().AddContent(extra->transform());
    EXPECT_EQ(scroll().contentHolder()->GetContentViews().size(), 5u);
    EXPECT_NE(extra->GetComponent<ContentView>(), nullptr) << "an item without a view gets the default one";
    EXPECT_EQ(extra->transform().parent(), &root());

    // This item is destroyed directly, without RemoveContent, and must still vanish from the
    // holder's views.
    Engine::World::Current().Destroy(&item(1).gameObject());
    _world.Step();
    EXPECT_EQ(scroll().contentHolder()->GetContentViews().size(), 4u) << "a destroyed item drops out";
}

// Item 2 starts at -15, so its tap moves the whole row 15 to the right and takes item 3 from -10
// to 5, where the last check expects it to stay.
TEST_F(ScrollTest, ATapCallbackBringsItsItemToTheCentreAndOutlivesTheScrollHarmlessly) {
    Load(R"("_hideObjectBorderPosition": 100)", 5);
    bool completed = false;
    view(2).tap(2, 0.25f, Engine::Tween::Ease::Linear, [&] { completed = true; });
    _world.StepSeconds(0.3f);
    EXPECT_NEAR(item(2).position().x, 0, 1e-4f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(behaviour().currentIdOfObject(), 2);
    EXPECT_GT(view(0).starts, 0) << "the views heard the move start";

    // The callback is copied and the item looked up while the scroll still exists. Only the scroll
    // component is destroyed afterwards, so item 3 remains and its position can be read.
    const auto kept = view(3).tap;
    Engine::Transform& third = item(3);
    Engine::World::Current().Destroy(&scroll());
    _world.Step();
    kept(3, 0.25f, Engine::Tween::Ease::Linear, {});
    _world.StepSeconds(0.3f);
    EXPECT_NEAR(third.position().x, 5, 1e-4f) << "nothing moves once the scroll is gone";
}

}  // namespace
}  // namespace Scroll
