/*
 * Checks how injected events become the per-frame state that Input reports. Frame steps the world
 * once and copies its touches, and ExpectTouches compares them, in order, with a list written by
 * hand. Each test builds its own TestWorld, so finger numbers and the event queue start afresh.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

struct Seen {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

// Copies the touches, since the span from Input is valid only until the next frame's input phase.
std::vector<Seen> Frame(Testing::TestWorld& world) {
    world.Step();
    std::vector<Seen> seen;
    for (const Touch& t : Input::touches()) seen.push_back({t.fingerId, t.phase, t.position});
    return seen;
}

void ExpectTouches(const std::vector<Seen>& actual, const std::vector<Seen>& expected) {
    // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].fingerId, expected[i].fingerId);
        EXPECT_EQ(actual[i].phase, expected[i].phase);
        EXPECT_EQ(actual[i].position, expected[i].position);
    }
}

using P = TouchPhase;

TEST(Input, TouchesGoThroughTheirPhasesOneChangePerFrame) {
    Testing::TestWorld world;
    InputInjector::BeginTouch(7001, {10, 10});
    ExpectTouches(Frame(world), {{0, P::Began, {10, 10}}});
    ExpectTouches(Frame(world), {{0, P::Stationary, {10, 10}}});
    InputInjector::MoveTouch(7001, {20, 10});
    // Both moves fall into one frame and only the last position shows. The delta spans them: (25,
    // 15) minus (10, 10) is (15, 5).
    InputInjector::MoveTouch(7001, {25, 15});
    ExpectTouches(Frame(world), {{0, P::Moved, {25, 15}}});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(15, 5));
    // A second finger lands, the first lifts, within one frame.
    InputInjector::BeginTouch(7002, {100, 100});
    InputInjector::EndTouch(7001, {26, 15});
    // A lifted finger stays listed for the frame of its end and still holds number 0, so the
    // second finger gets 1.
    ExpectTouches(Frame(world), {{0, P::Ended, {26, 15}}, {1, P::Began, {100, 100}}});
    ExpectTouches(Frame(world), {{1, P::Stationary, {100, 100}}});
    InputInjector::BeginTouch(7003, {5, 5});  // takes the free number 0
    // The list keeps the order of landing, so the reused number 0 stands after 1.
    ExpectTouches(Frame(world), {{1, P::Stationary, {100, 100}}, {0, P::Began, {5, 5}}});
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

// The first frame must show the landing at (10, 10), so the move and the end of finger 1 wait for
// the second frame, where they merge into Ended at (12, 10). Finger 2 has a source of its own and
// is not held up.
TEST(Input, AQuickTapIsNotLostWhenItLandsAndLiftsBetweenTwoFrames) {
    Testing::TestWorld world;
    InputInjector::BeginTouch(1, {10, 10});
    InputInjector::MoveTouch(1, {12, 10});
    InputInjector::EndTouch(1, {12, 10});
    InputInjector::BeginTouch(2, {50, 50});
    ExpectTouches(Frame(world), {{0, P::Began, {10, 10}}, {1, P::Began, {50, 50}}});
    ExpectTouches(Frame(world), {{0, P::Ended, {12, 10}}, {1, P::Stationary, {50, 50}}});
    ExpectTouches(Frame(world), {{1, P::Stationary, {50, 50}}});
    InputInjector::CancelTouch(2, {50, 50});
    ExpectTouches(Frame(world), {{1, P::Canceled, {50, 50}}});
    ExpectTouches(Frame(world), {});
}

TEST(Input, WithMultiTouchOffALaterFingerIsIgnoredUntilItLifts) {
    Testing::TestWorld world;
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    InputInjector::BeginTouch(1, {10, 10});
    InputInjector::BeginTouch(2, {90, 90});
    ExpectTouches(Frame(world), {{0, P::Began, {10, 10}}});
    InputInjector::EndTouch(1, {10, 10});
    // Finger 2 stays ignored even now that finger 1 lifts; it would have to lift and land again to
    // count. Finger 3 lands after both are up and gets number 0.
    InputInjector::MoveTouch(2, {95, 95});
    ExpectTouches(Frame(world), {{0, P::Ended, {10, 10}}});
    InputInjector::EndTouch(2, {95, 95});
    InputInjector::BeginTouch(3, {30, 30});
    ExpectTouches(Frame(world), {{0, P::Began, {30, 30}}});
}

TEST(Input, MouseButtonsReportPressAndReleaseOnTheirOwnFrames) {
    Testing::TestWorld world;
    EXPECT_FALSE(Input::mousePresent());
    InputInjector::MoveMouse({100, 200});
    InputInjector::PressMouseButton(0, {110, 200});
    // Waits behind the press, whose frame must show the position of the press, (110, 200). In the
    // next frame it is overtaken by the release at (160, 200), so 150 never shows.
    InputInjector::MoveMouse({150, 200});
    InputInjector::ReleaseMouseButton(0, {160, 200});
    InputInjector::PressMouseButton(1, {160, 200});
    struct Expected {
        Vector2 position;
        bool held, down, up, rightHeld;
    } frames[] = {
        {{110, 200}, true, true, false, false},
        {{160, 200}, false, false, true, true},  // another button may change on the same frame
        {{160, 200}, false, false, false, true},
    };
    for (const Expected& e : frames) {
        world.Step();
        SCOPED_TRACE(Time::frameCount());
        EXPECT_TRUE(Input::mousePresent());
        EXPECT_EQ(Input::mousePosition(), Vector3(e.position.x, e.position.y, 0));
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        EXPECT_EQ(Input::GetMouseButton(1), e.rightHeld);
    }
    // Button 7 is within the range of the mask but was never pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(Input, ABackendPollingInTheInputPhaseIsSeenInTheSameFrame) {
    Testing::TestWorld world;
    EXPECT_EQ(Input::touchCount(), 0);  // the world's input state exists from its first use
    world.loop().AddHook(
        FramePhase::Input,
        [] {
            // The hook runs at order 99, just before the queue is applied at 100, so the touch
            // posted in the second frame is counted in that frame.
            if (Time::frameCount() == 2) InputInjector::BeginTouch(1, {1, 1});
        },
        InputInjector::kApplyOrder - 1);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(Input, AccelerationIsWhatWasSetLast) {
    Testing::TestWorld world;
    EXPECT_EQ(Input::acceleration(), Vector3::zero);
    InputInjector::SetAcceleration({0, -1, 0});
    // No step comes between setting and reading, because acceleration does not wait for the input
    // phase.
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace Engine
