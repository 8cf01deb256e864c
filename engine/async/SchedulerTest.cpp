/*
 * Checks when, and in which order, the frame loop resumes its waits, using a world that is stepped
 * by hand. The tests start small coroutines that write a frame number, a flag or a name through
 * pointers or into g_order, then step frames or cancel a token and compare what was written. A
 * coroutine runs up to its first wait inside the call that starts it, so the world must exist
 * before the call and the variables it writes to must outlive the wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

// Frames are counted from 1 here, so -1 cannot be mistaken for a recorded frame. It is both the
// initial value and the expected result of a wait that stalls.
constexpr std::int64_t kNever = -1;

// The wait is taken by value, so the coroutine frame owns it while suspended.
template <class Wait>
Task<> RecordResumeFrame(Wait wait, std::int64_t* frame) {
    co_await wait;
    *frame = Time::frameCount();
}

// Steps frames until the recorded frame is set or `limit` frames have run.
std::int64_t StepUntilResumed(Testing::TestWorld& world, const std::int64_t& frame, int limit = 300) {
    // `frame` is a reference because the coroutine changes it during Step(). The limit ends the
    // loop for a wait that stalls, and kNever is then returned.
    for (int i = 0; i < limit && frame == kNever; ++i) world.Step();
    return frame;
}

TEST(Scheduler, DelayTableOnTheManualClock) {
    struct Case {
        const char* name;
        float seconds;
        TimeKind kind;
        float timeScale;
        // At scale 0.5 a frame adds 1/120 s of scaled time, so 1 s takes 120 frames. A frame lasts
        // about 0.0167 s: 0.004 s is reached in frame 1, while 0.02 s needs frame 2.
        std::int64_t expectedFrame;  // frame (1-based) in which the wait resumes, at 60 frames a second
    } cases[] = {
        {"scaled 1 s at scale 1", 1.f, TimeKind::Scaled, 1.f, 60},
        {"scaled 1 s at scale 0.5", 1.f, TimeKind::Scaled, 0.5f, 120},
        {"scaled 1 s at scale 0 stalls", 1.f, TimeKind::Scaled, 0.f, kNever},
        {"scaled 0 s at scale 0 still yields one frame", 0.f, TimeKind::Scaled, 0.f, 1},
        {"unscaled 1 s at scale 0.5", 1.f, TimeKind::Unscaled, 0.5f, 60},
        {"unscaled 1 s at scale 0", 1.f, TimeKind::Unscaled, 0.f, 60},
        {"realtime 0.5 s at scale 0", 0.5f, TimeKind::Realtime, 0.f, 30},
        {"Delay(0) yields one frame", 0.f, TimeKind::Scaled, 1.f, 1},
        {"negative seconds count as 0", -3.f, TimeKind::Unscaled, 1.f, 1},
        {"a quarter frame rounds up to the next frame", 0.004f, TimeKind::Scaled, 1.f, 1},
        {"just over one frame takes two", 0.02f, TimeKind::Scaled, 1.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case restarts the frame count that expectedFrame relies on.
        Testing::TestWorld world;
        Time::SetTimeScale(c.timeScale);
        std::int64_t frame = kNever;
        Task<> task = RecordResumeFrame(Delay(c.seconds, c.kind), &frame);
        EXPECT_EQ(frame, kNever) << "a delay never completes synchronously";
        EXPECT_EQ(StepUntilResumed(world, frame), c.expectedFrame);
    }
}

TEST(Scheduler, FrameWaitsResumeOneFrameLaterOrAtTheEndOfThisFrame) {
    Testing::TestWorld world;
    // Starting after frame 3 shows that the waits count from the await and not from the start of
    // the world.
    world.StepFrames(3);
    std::int64_t nextFrame = kNever;
    std::int64_t nextEndOfFrame = kNever;
    std::int64_t endOfFrame = kNever;
    Task<> a = RecordResumeFrame(NextFrame(), &nextFrame);
    // All three waits begin between frames 3 and 4, so the end of the current frame and the end of
    // the next one are both the end of frame 4.
    Task<> b = RecordResumeFrame(NextFrame(Timing::EndOfFrame), &nextEndOfFrame);
    Task<> c = RecordResumeFrame(WaitForEndOfFrame(), &endOfFrame);
    world.Step();
    EXPECT_EQ(nextFrame, 4);
    EXPECT_EQ(nextEndOfFrame, 4);
    EXPECT_EQ(endOfFrame, 4);
}

TEST(Scheduler, WaitUntilFiresOnTheFrameItsPredicateTurnsTrue) {
    Testing::TestWorld world;
    std::int64_t until = kNever;
    std::int64_t whileFrame = kNever;
    int polls = 0;
    Task<> a = RecordResumeFrame(WaitUntil([&polls] {
                                     ++polls;
                                     return Time::frameCount() >= 5;
                                 }),
                                 &until);
    // The condition is false for the first time in frame 7, which is where WaitWhile resumes.
    Task<> b = RecordResumeFrame(WaitWhile([] { return Time::frameCount() < 7; }), &whileFrame);
    EXPECT_EQ(polls, 0) << "not tested at the await";
    world.StepFrames(10);
    EXPECT_EQ(until, 5);
    EXPECT_EQ(whileFrame, 7);
    // Frames 1 to 4 test false and frame 5 tests true. The remaining five of the ten frames add no
    // polls because the wait has ended.
    EXPECT_EQ(polls, 5) << "tested once per frame";
}

// The exception surfaces at the co_await, inside the coroutine that waits, so an ordinary try
// block there can handle it.
Task<> FailingPredicate(std::string* outcome) {
    try {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); });
    } catch (const std::exception& e) {
        *outcome = e.what();
    }
}

TEST(Scheduler, APredicateThatThrowsEndsTheWaitWithItsException) {
    Testing::TestWorld world;
    std::string outcome;
    Task<> task = FailingPredicate(&outcome);
    world.Step();
    EXPECT_EQ(outcome, "predicate failed");
}

// Records the callbacks and the continuations of one frame in order.
std::vector<std::string> g_order;

// `name` is taken by value so that it lives in the coroutine frame across the wait.
Task<> Continuation(std::string name, Timing timing) {
    if (timing == Timing::EndOfFrame) {
        co_await WaitForEndOfFrame();
    } else {
        co_await NextFrame();
    }
    g_order.push_back(name + "@" + std::to_string(Time::frameCount()));
}

class OrderProbe : public Behaviour {
public:
    void Update() override {
        g_order.push_back("Update@" + std::to_string(Time::frameCount()));
        // Both continuations start inside Update of frame 1. Forget() drops only the handle; the
        // suspended coroutines still resume later.
        if (Time::frameCount() == 1) {
            Continuation("end of frame", Timing::EndOfFrame).Forget();
            Continuation("next frame", Timing::Update).Forget();
        }
    }
    void LateUpdate() override { g_order.push_back("LateUpdate@" + std::to_string(Time::frameCount())); }
};

TEST(Scheduler, ContinuationsRunAfterUpdateAndEndOfFrameAfterLateUpdate) {
    Testing::TestWorld world;
    // The list is global and would otherwise keep entries from an earlier run in the same process.
    g_order.clear();
    GameObject::Create("probe")->AddComponent<OrderProbe>();
    world.StepFrames(2);
    // "next frame" was started during Update of frame 1, yet it skips the pass after that Update
    // and runs in frame 2, between Update and LateUpdate.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Update@1", "LateUpdate@1", "end of frame@1", "Update@2",
                                                 "next frame@2", "LateUpdate@2"}));
}

// Catching the exception here lets the task itself finish normally, so the flag alone tells that
// the wait was cancelled.
template <class Wait>
Task<> AwaitRecordingCancel(Wait wait, bool* canceled) {
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        *canceled = true;
    }
}

TEST(Scheduler, CancellationBeforeAndDuringAWaitEndsItCanceled) {
    Testing::TestWorld world;
    CancellationTokenSource before;
    before.Cancel();
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers, which lets waits
        // of different types share one table.
        Task<> (*start)(CancellationToken token, bool* canceled);
    } cases[] = {
        {"delay", [](CancellationToken t, bool* c) { return AwaitRecordingCancel(Delay(5.f, t), c); }},
        {"unscaled delay",
         [](CancellationToken t, bool* c) {
             return AwaitRecordingCancel(Delay(5.f, TimeKind::Unscaled, Timing::EndOfFrame, t), c);
         }},
        {"next frame", [](CancellationToken t, bool* c) { return AwaitRecordingCancel(NextFrame(t), c); }},
        {"end of frame",
         [](CancellationToken t, bool* c) { return AwaitRecordingCancel(WaitForEndOfFrame(t), c); }},
        {"wait until", [](CancellationToken t,
                          bool* c) { return AwaitRecordingCancel(WaitUntil([] { return false; }, t), c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool canceledBefore = false;
        // No frame is stepped in this test, so cancellation is the only thing that can end these
        // waits.
        Task<> early = c.start(before.token(), &canceledBefore);
        EXPECT_TRUE(canceledBefore) << "an already cancelled token ends the wait at once";

        // Each case needs its own source because it gets cancelled below; `before` can be shared
        // as it stays cancelled.
        CancellationTokenSource during;
        bool canceledDuring = false;
        Task<> late = c.start(during.token(), &canceledDuring);
        // A count of exactly 1 also shows that the early wait left nothing registered with the
        // scheduler.
        EXPECT_EQ(Scheduler::Current().pendingWaitCount(), 1u);
        during.Cancel();
        EXPECT_TRUE(canceledDuring) << "cancelling resumes the waiter inside Cancel";
        EXPECT_EQ(Scheduler::Current().pendingWaitCount(), 0u);
    }
}

TEST(Scheduler, DelaysWithEqualDeadlinesResumeInStartOrder) {
    Testing::TestWorld world;
    std::vector<int> order;
    // Everything the coroutine uses is a parameter and is copied into its frame. Captures would
    // stay in the closure object instead.
    auto wait = [](float seconds, int id, std::vector<int>* out) -> Task<> {
        co_await Delay(seconds);
        out->push_back(id);
    };
    Task<> a = wait(0.5f, 1, &order);
    Task<> b = wait(0.25f, 2, &order);
    Task<> c = wait(0.5f, 3, &order);
    Task<> d = wait(0.25f, 4, &order);
    world.StepFrames(40);
    // The 0.25 s delays end in frame 15 and the 0.5 s delays in frame 30, both within the 40
    // steps. Within each pair the earlier start comes first.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

Task<> WaitForever(bool* resumed) {
    co_await WaitUntil([] { return false; });
    *resumed = true;
}

TEST(Scheduler, FramesStillWaitingWhenTheWorldEndsAreDiscardedWithoutResuming) {
    // Declared outside the block so that it can still be read after the world is destroyed.
    bool resumed = false;
    {
        Testing::TestWorld world;
        WaitForever(&resumed).Forget();
        // The handle is already gone, so this counts the suspended coroutine itself.
        EXPECT_EQ(Scheduler::Current().liveFrameCount(), 1u);
    }
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace Engine::Async
