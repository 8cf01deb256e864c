/*
 * Drives the scroll through injected touches and direct moves in a stepped world, and checks where
 * the items stand and what their views were told. Most tests load a scene with just the settings
 * they need, act, and compare item positions or the shared view log; table tests unload the scene
 * between cases when the settings differ. Expected times rest on frames of 1/60 s, and expected
 * positions on the spacing of 5 units unless a test sets another.
 */
#include "game/shell/scroll/ScrollBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/delegates/Listener.h"
#include "engine/testing/LogCapture.h"
#include "game/shell/scroll/Detail/ScrollingTestScene.h"

namespace Curova::Scrolling {
namespace {

using Detail::LoggingView;
using Engine::Vector2;
using Log = std::vector<std::string>;

class ScrollBehaviourTest : public Detail::ScrollingTestScene {
protected:
    std::vector<float> Positions(int count) const {
        std::vector<float> positions;
        for (int i = 0; i < count; ++i) positions.push_back(X(i));
        return positions;
    }
    // The log's entries of one kind ("centre", "end" ...), in order.
    static Log Only(const std::string& what) {
        Log only;
        for (const std::string& entry : LoggingView::log) {
            // The colon makes the whole kind match, so "end" finds "0:end" but not an entry whose
            // kind merely ends in those letters.
            if (entry.ends_with(":" + what)) only.push_back(entry);
        }
        return only;
    }
    // Counts content moves from now on.
    int& CountMoves() {
        _moves = 0;
        // Each call adds another listener, so calling this twice on one behaviour would count each
        // move twice. The returned reference is the live counter, which a test may set back to 0.
        behaviour().SubscribeToUpdateContent(Engine::Listener<>::Of([this] { ++_moves; }));
        return _moves;
    }
    void MoveRootTo(float x) {
        // The x is the root's own position, not a distance to travel. With a duration of 0 the
        // move ends within the next step, and it counts as a completed move, so the views hear its
        // end.
        behaviour().ScrollContentToTarget({x, 0, 0}, 0, Engine::Tween::Ease::Linear);
        _world->Step();
    }

    int _moves = 0;
};

TEST_F(ScrollBehaviourTest, LaysTheItemsOutAroundTheCurrentOne) {
    struct Case {
        const char* name;
        int items;
        Log ids;                       // in layout order
        std::vector<float> positions;  // x by id
    } cases[] = {
        {"five items", 5, {"2:id", "3:id", "4:id", "0:id", "1:id"}, {0, 5, -15, -10, -5}},
        {"eight items", 8, {"5:id", "6:id", "7:id", "0:id", "1:id", "2:id", "3:id", "4:id"},
         {0, 5, 10, 15, 20, -15, -10, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The items stand between -15 and 20, so a switch-off distance of 100 keeps them all
        // active.
        Load(R"("_hideObjectBorderPosition": 100)", c.items);
        EXPECT_EQ(Only("id"), c.ids) << "each item's view is held once, in the holder's order";
        // Three items stand before the current one here: with five items, ids 2, 3 and 4 take -15,
        // -10 and -5, then 0 and 1 take 0 and 5.
        EXPECT_EQ(Positions(c.items), c.positions);
        EXPECT_EQ(Only("centre"), Log{"0:centre"}) << "only the current item is told, only that";
        EXPECT_EQ(Only("not"), Log{});
        Unload();
    }
}

TEST_F(ScrollBehaviourTest, ARowWithoutItemsLaysOutNothingAndDoesNotMove) {
    Engine::Testing::LogCapture logs;
    // Snapping, wrapping and resizing are switched on together, so that the features that work on
    // items meet a row that has none.
    Load(R"("_clampDragValue": 1, "_clampSpeedValue": 1, "_inertiaRestriction": 1, "_clampInertiaDelayValue": 1,
            "isScrollSnapping": true, "isScrollInfinite": true, "isScrollShouldResizing": true)",
         0);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "[Scroll] The scroll has no items"), 1);
    // A drag, a direct move and a pause call are tried in turn; the root must stay at 0 after each
    // has had time to act.
    Drag({0, 0}, {3, 0});
    behaviour().ScrollContentToTarget({4, 0, 0}, 0, Engine::Tween::Ease::Linear);
    behaviour().OnPauseScroll(false);
    _world->StepSeconds(1);
    const Engine::Vector3 position = root().position();
    EXPECT_EQ(position.x, 0);
    EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y));
    EXPECT_EQ(logs.failureCount(), 0);
}

TEST_F(ScrollBehaviourTest, TheLimitsHoldAtBothEndsAndDraggingBackFirstUndoesTheOvershoot) {
    // Items at -10 ... 10: the root travels within -10 ... 10.
    Load(R"("_countObjectsCreatedBeforeCurrent": 2, "_clampDragValue": 1)", 5);
    // The second pass mirrors the first, to reach the limit at the other end.
    for (float direction : {1.f, -1.f}) {
        SCOPED_TRACE(direction);
        MoveRootTo(0);
        Press({0, 0});
        // The unclamped target reaches 15 while the root stops at 10.
        MoveTo({0, 0}, {15 * direction, 0}, 5);
        EXPECT_FLOAT_EQ(root().position().x, 10 * direction) << "held at the limit, 5 beyond it";
        // The target falls from 15 to 12, still beyond the limit, so the root does not move yet.
        MoveTo({15 * direction, 0}, {12 * direction, 0}, 3);
        EXPECT_FLOAT_EQ(root().position().x, 10 * direction) << "3 of the 5 undone: still at the limit";
        // From 12 to 8 the target passes 10 on the way, and from there the root follows it again.
        MoveTo({12 * direction, 0}, {8 * direction, 0}, 4);
        EXPECT_NEAR(root().position().x, 8 * direction, 1e-4f);
        Release({8 * direction, 0});
    }
}

TEST_F(ScrollBehaviourTest, ReleaseCoastsFromTheDragsMeanSpeed) {
    // The drag begins one frame after the press and is released five frames later: 2 units in
    // 5/60 s is 24 units a second; the inertia is that times ClampSpeedValue a frame of 1/60 s,
    // capped at 0.25, and lasts 4 s per unit of it.
    struct Case {
        const char* name;
        float distance, clampSpeed, firstStep, duration;
    } cases[] = {
        {"below the cap", 2, 0.2f, 0.08f, 0.08f * 4},
        {"above the cap", 2, 100, 0.25f, 0.25f * 4},
        {"above the cap, leftwards", -2, 100, -0.25f, 0.25f * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollInfinite": true, "_clampDragValue": 1, "_inertiaRestriction": 0.25,
                "_clampInertiaDelayValue": 4, "_animationCurveEase": "Linear", "_hideObjectBorderPosition": 100,
                "_clampSpeedValue": )" +
                 std::to_string(c.clampSpeed),
             5);
        Press({0, 0});
        MoveTo({0, 0}, {c.distance, 0}, 4);
        const float released = root().position().x;
        Release({c.distance, 0});
        // For the first case 24 * 0.2 / 60 gives 0.08. With a clamp of 100 the same sum gives 40,
        // which is cut to 0.25, or to -0.25 when the drag goes left.
        EXPECT_NEAR(root().position().x - released, c.firstStep, 1e-5f) << "the release frame moves by it";
        EXPECT_NEAR(behaviour().inertia(), c.firstStep, 1e-5f);
        LoggingView::log.clear();
        // In the first case 0.3 of the 0.32 seconds pass here, and the three frames after it add
        // 0.05, enough to finish.
        _world->StepSeconds(c.duration - 0.02f);
        EXPECT_TRUE(Only("end").empty()) << "still coasting";
        _world->StepFrames(3);
        EXPECT_EQ(Only("end").size(), 5u) << "the coasting has ended and completed the move";
        EXPECT_FLOAT_EQ(behaviour().inertia(), 0) << "slowed to the target speed, 0 here";
        Unload();
    }
}

TEST_F(ScrollBehaviourTest, AReleaseInTheDragsOwnTime) {
    // With the game paused the drag takes no game time at all.
    struct Case {
        const char* name;
        float distance;
        bool completes;
        float inertia;
    } cases[] = {
        {"no distance: no coasting and no completion", 0, false, 0},
        {"some distance: the speed is capped", 1, true, 0.5f},
        {"some distance leftwards", -1, true, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.1, "_clampDragValue": 1,
                "_clampSpeedValue": 1, "_inertiaRestriction": 0.5, "_clampInertiaDelayValue": 0.5,
                "_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 100)",
             5);
        // The row starts off centre, so that a snap would show: it would pull the root away from
        // 0.4.
        MoveRootTo(0.4f);
        LoggingView::log.clear();
        // While time stands still, the drag's start and end times are equal. The distance alone
        // then decides whether OnInertialScroll returns early.
        Engine::Time::SetTimeScale(0);
        Drag({0, 0}, {c.distance, 0});
        Engine::Time::SetTimeScale(1);
        // Read before the world steps again, while the coasting still has its starting speed.
        EXPECT_FLOAT_EQ(behaviour().inertia(), c.inertia);
        _world->StepSeconds(2);
        const float x = root().position().x;
        ASSERT_FALSE(std::isnan(x));
        EXPECT_EQ(!Only("end").empty(), c.completes);
        if (c.completes) {
            // The remainder is the signed distance to the nearest multiple of 5, so a rest
            // slightly below or above an item's place passes alike.
            EXPECT_NEAR(std::remainder(x, 5.f), 0, 1e-4f) << "snapped: an item rests at the centre";
        } else {
            EXPECT_FLOAT_EQ(x, 0.4f) << "no snap";
        }
        Unload();
    }
}

TEST_F(ScrollBehaviourTest, TheCurrentItemIsTheNearestTheLowerIdOnATieAndIdsWrap) {
    Load(R"("_countObjectsCreatedBeforeCurrent": 1, "_clampDragValue": 1, "_hideObjectBorderPosition": 100)", 5);
    ASSERT_EQ(Positions(5), (std::vector<float>{0, 5, 10, 15, -5}));
    std::vector<int> announced;
    behaviour().changedCurrentObjectId().Add(Engine::Listener<int>::Of([&](int id) { announced.push_back(id); }));
    // The root ends at 2.5, which puts item 0 at 2.5 and item 4 at -2.5. Item 0 stays current, so
    // no change is announced.
    Drag({0, 0}, {2.5f, 0});
    EXPECT_EQ(behaviour().currentIdOfObject(), 0) << "items 4 and 0 at -2.5 and 2.5";
    EXPECT_TRUE(announced.empty());
    // Item 2, laid out at 10, now stands at 2, nearer than item 1 at -3.
    MoveRootTo(-8);
    EXPECT_EQ(behaviour().currentIdOfObject(), 2);
    EXPECT_EQ(Only("centre").back(), "2:centre");
    // The drag's release completed one move and MoveRootTo the other; the layout at loading tells
    // no view that it is off centre.
    EXPECT_EQ(Only("not").size(), 4u * 2) << "each other item, at each of the two completions";

    struct Case {
        int set, current;
        std::vector<int> announced;
    } wraps[] = {{-1, 4, {4}}, {5, 0, {0}}, {0, 0, {}}, {-6, 4, {4}}};
    // The cases run in order, each from the id the one before left: 2 goes to 4, then to 0, where
    // setting 0 again announces nothing. With five items -6 wraps to 4, as -1 does.
    for (const Case& c : wraps) {
        SCOPED_TRACE(c.set);
        announced.clear();
        behaviour().ChangeCurrentIdOfObject(c.set);
        EXPECT_EQ(behaviour().currentIdOfObject(), c.current);
        EXPECT_EQ(announced, c.announced);
    }
    // Unlike ChangeCurrentIdOfObject, this one does not wrap: five items would turn 7 into 2.
    behaviour().SetCurrentIdOfObject(7);
    EXPECT_EQ(behaviour().currentIdOfObject(), 7) << "stored as given";
}

TEST_F(ScrollBehaviourTest, AnItemExactlyAtTheSwitchOffDistanceIsSwitchedOff) {
    Load(R"("_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 10)", 5);
    ASSERT_EQ(Positions(5), (std::vector<float>{0, 5, 10, -10, -5}));
    struct Case {
        float root;
        std::vector<bool> active;
    } cases[] = {{0, {true, true, false, false, true}}, {0.5f, {true, true, false, true, true}}};
    // At root 0 items 2 and 3 stand at exactly 10 and -10 and are both off. At 0.5 item 3 comes to
    // -9.5 and is switched on again, while item 2 moves out to 10.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        MoveRootTo(c.root);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(item(i).gameObject().activeSelf(), c.active[i]) << "item " << i;
    }
}

TEST_F(ScrollBehaviourTest, ASnapLastsInProportionToTheDistance) {
    struct Case {
        const char* name;
        float drag;
        int frames;  // of the snap
    } cases[] = {{"3 units at 0.1 s a unit", 3, 18}, {"1.5 units", 1.5f, 9}, {"from the centre", 0, 0}};
    // The spacing is 10 here, so a drag of 3 stays under half of it and item 0 is still the
    // nearest: the snap leads back to 0. At 0.1 s a unit, 3 units take 0.3 s, which is 18 frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(R"("isScrollSnapping": true, "_snapAnimationDurationClampValue": 0.1, "_animationCurveEase": "Linear",
                "_distanceObjectsValue": 10, "_countObjectsCreatedBeforeCurrent": 2, "_hideObjectBorderPosition": 100,
                "_clampDragValue": 1)",
             5);
        Press({0, 0});
        MoveTo({0, 0}, {c.drag, 0}, 4);
        int& moves = CountMoves();
        Release({c.drag, 0});  // no speed (ClampSpeedValue 0): the snap starts at the release
        // Drops what the release frame counted, so the count below covers the snap alone.
        moves = 0;
        // Stops one frame short of the end; the max keeps the case without a snap from asking for
        // -1 frames.
        _world->StepFrames(std::max(c.frames - 1, 0));
        if (c.frames > 0) {
            EXPECT_GT(std::fabs(root().position().x), 0.01f) << "still moving a frame before";
        }
        _world->Step();
        EXPECT_NEAR(root().position().x, 0, 1e-4f) << "arrived";
        // A snap of 18 frames gives 19 content moves, and the one from the centre just the 1 at
        // its end.
        EXPECT_EQ(moves, c.frames + 1) << "a content move at every step and once more at the end";
        Unload();
    }
}

TEST_F(ScrollBehaviourTest, WrapAroundKeepsEveryItemInOrderAndSpacingOverManyMoves) {
    // One odd and one even count, since an even row cannot have the same number of items on both
    // sides of the current one.
    for (int count : {7, 8}) {
        SCOPED_TRACE(count);
        Load(R"("isScrollInfinite": true, "_clampDragValue": 1, "_hideObjectBorderPosition": 100)", count);
        const float moves[] = {0.f, 1.f, 3.5f, -7.f, 12.f, -26.f, 0.3f, -2.5f, 40.f, -13.f};
        for (int i = 0; i < 200; ++i) {
            // The distances repeat every 10 drags and the sign every 3, so the pattern repeats
            // after 30 and each distance is dragged both ways. The longest, 40 units, is a full
            // turn of eight items and more than a turn of seven.
            const float move = moves[i % 10] * (i % 3 == 0 ? -1.f : 1.f);
            Drag({-move / 2, 0}, {move / 2, 0}, 2);
            std::vector<std::pair<float, int>> row;
            for (int k = 0; k < count; ++k) row.emplace_back(X(k), k);
            std::sort(row.begin(), row.end());
            bool ordered = true;
            for (int k = 0; k + 1 < count; ++k) {
                // Sorted by x, neighbours must stand 5 apart and their ids must follow each other,
                // with 0 after the last: for seven items 5, 6, 0, 1 is in order. A lost, doubled
                // or swapped item breaks one of the two checks.
                ordered &= std::fabs(row[k + 1].first - row[k].first - 5) < 1e-3f;
                ordered &= row[k + 1].second == (row[k].second + 1) % count;
            }
            ASSERT_TRUE(ordered) << "after move " << i;
            // At least one end of the row must lie within its full length, 35 or 40 units, of the
            // centre, so the row cannot drift off over the 200 drags.
            ASSERT_LE(std::min(std::fabs(row.front().first), std::fabs(row.back().first)), 5 * count)
                << "the row stays about the centre";
            ASSERT_TRUE(std::any_of(row.begin(), row.end(), [](const auto& p) { return std::fabs(p.first) <= 2.5f; }))
                << "an item within half a spacing of the centre after move " << i;
        }
        Unload();
    }
}

TEST_F(ScrollBehaviourTest, ResizingScalesByDistanceWithTheMinimumSizePerSpacing) {
    Load(R"("isScrollShouldResizing": true, "_objectMinSizeValue": 0.6, "_objectMaxSizeValue": 1,
            "_countObjectsCreatedBeforeCurrent": 0, "_hideObjectBorderPosition": 100)",
         3);
    struct Case {
        float root, scale;
    } cases[] = {{0, 1}, {2.5f, 0.7f}, {-2.5f, 0.7f}, {1, 0.88f}, {10.f / 3, 0.6f}, {4, 0.6f}, {5, 0.6f}};
    // Item 0 is laid out at 0, so its distance from the centre is the root's x. The size falls by
    // 0.6 over a spacing of 5, or 0.12 a unit: 1 unit gives 0.88 and 2.5 units give 0.7. From 10/3
    // units on, the minimum of 0.6 holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        MoveRootTo(c.root);
        EXPECT_NEAR(item(0).localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(item(0).localScale().z, c.scale, 1e-4f);
    }
}

// The coroutine takes the awaitable by value, so its frame keeps it alive over the wait. `ended`
// is only a reference and must outlive the task, which the test ensures by declaring it first.
Engine::Async::Task<> Await(Engine::Tween::TweenAwaitable move, bool& ended) {
    co_await move;
    ended = true;
}

TEST_F(ScrollBehaviourTest, ScrollsToAnItemByIdWithCompletionOrAwaited) {
    Load(R"("_hideObjectBorderPosition": 100)", 5);
    int completions = 0;
    // Item 2 is laid out at -15, so the root travels to 15 to bring it to the centre.
    behaviour().ScrollContentToTargetById(2, 0.25f, Engine::Tween::Ease::Linear, [&] { ++completions; });
    _world->StepSeconds(0.2f);
    EXPECT_EQ(completions, 0);
    // Clears the entries from the layout and the start, so that the log compared below holds the
    // end of the move and nothing else.
    LoggingView::log.clear();
    _world->StepSeconds(0.1f);
    EXPECT_NEAR(X(2), 0, 1e-4f);
    EXPECT_EQ(completions, 1);
    // The views are told one after another in id order, each hearing the end before it hears
    // whether it is the current item.
    EXPECT_EQ(LoggingView::log,
              (Log{"0:end", "0:not", "1:end", "1:not", "2:end", "2:centre", "3:end", "3:not", "4:end", "4:not"}));

    bool ended = false;
    Engine::Async::Task<> awaiting = Await(behaviour().ScrollContentToTargetAsync({-5, 0, 0}, 0.25f, Engine::Tween::Ease::Linear), ended);
    // At 0.2 of the 0.25 seconds the wait must still be open; the next 0.1 carries the move past
    // its end.
    _world->StepSeconds(0.2f);
    EXPECT_FALSE(ended);
    _world->StepSeconds(0.1f);
    EXPECT_TRUE(ended);
    // Item 1 is laid out at 5, so a root at -5 puts it at the centre and makes it current.
    EXPECT_NEAR(X(1), 0, 1e-4f) << "the root's local position went to -5";
    EXPECT_EQ(behaviour().currentIdOfObject(), 1);
    EXPECT_EQ(Only("centre").back(), "1:centre");
}

}  // namespace
}  // namespace Curova::Scrolling
