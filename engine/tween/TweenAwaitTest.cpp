/*
 * Checks when and how waiting for a tween ends: on completion, on cancellation in both modes, on
 * any of several kinds of kill, and when the world goes away. A small coroutine waits for a tween
 * and then writes the frame number and "after" to a list, while Slide's completion callback writes
 * "complete" to the same list. The tests read from that list what ran, in which order and in which
 * frame.
 */
#include "engine/tween/TweenAwait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Engine::Tween {
namespace {

using Async::CancellationTokenSource;
using Async::Task;

// Awaits the tween, then records "<frame> after".
Task<> AwaitThenRecord(Tweener tween, Async::CancellationToken token, CancelMode mode,
                       std::vector<std::string>& log) {
    // If the wait ends cancelled, this throws and the line below is not reached, so a missing
    // "after" entry is itself a result.
    co_await WaitForEnd(tween, token, mode);
    log.push_back(std::to_string(Time::frameCount()) + " after");
}

class TweenAwaitTest : public ::testing::Test {
protected:
    // Covers 4 units in 1 s at an even pace, so from x = 0 a 0.25 s frame moves it by 1 and the
    // fourth frame completes it.
    Tweener Slide() {
        return LocalMove(object->transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([this] {
            events.push_back(std::to_string(Time::frameCount()) + " complete");
        });
    }
    float x() const { return object->transform().localPosition().x; }

    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* object = GameObject::Create("panel");
    CancellationTokenSource source;
    std::vector<std::string> events;
};

// Three frames leave the tween at 0.75 s with the wait still pending; the fourth completes it. The
// callback has to run before the waiting code, and both have to record the same frame number.
TEST_F(TweenAwaitTest, AWaitEndsInTheFrameTheTweenCompletes) {
    for (CancelMode mode : {CancelMode::KillAtNextUpdate, CancelMode::KillAtOnce}) {
        SCOPED_TRACE(static_cast<int>(mode));
        events.clear();
        // The slide reads its start value when it starts, so the object goes back to zero for the
        // second mode.
        object->transform().SetLocalPosition(Vector3::zero);
        Task<> wait = AwaitThenRecord(Slide(), source.token(), mode, events);
        world.StepFrames(3, 0.25f);
        EXPECT_FALSE(wait.IsCompleted());
        world.Step(0.25f);
        const std::string frame = std::to_string(Time::frameCount());
        EXPECT_EQ(events, (std::vector<std::string>{frame + " complete", frame + " after"}));
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
    }
    source.Cancel();  // the finished waits left nothing registered on the token
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(TweenAwaitTest, CancellingKillsTheTweenAndEndsTheWaitNormally) {
    struct Case {
        const char* name;
        CancelMode mode;
        bool killedInTheCancelCall;
    } cases[] = {{"at its next update", CancelMode::KillAtNextUpdate, false},
                 {"at once", CancelMode::KillAtOnce, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        object->transform().SetLocalPosition(Vector3::zero);
        // A cancelled source stays cancelled, so each case needs a new one to start with a live
        // token.
        CancellationTokenSource flow;
        Tweener slide = Slide();
        Task<> wait = AwaitThenRecord(slide, flow.token(), c.mode, events);
        world.Step(0.25f);
        flow.Cancel();
        // Read before another step, this tells the modes apart: KillAtOnce has ended the tween
        // inside Cancel, while KillAtNextUpdate leaves it active until the next step.
        EXPECT_EQ(slide.IsActive(), !c.killedInTheCancelCall);
        world.Step(0.25f);
        EXPECT_FALSE(slide.IsActive());
        // One frame before the cancellation moved it from 0 to 1. The step after it must not add
        // another unit, which in the deferred mode means that the kill comes before the movement.
        EXPECT_FLOAT_EQ(x(), 1.f);  // stopped where it stood
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
        // The single entry is the "after" of the wait. A "complete" entry would mean that the kill
        // had finished the tween.
        EXPECT_EQ(events.size(), 1u);
        // Drops the frame number and compares only the text from the first space on.
        EXPECT_EQ(events[0].substr(events[0].find(' ')), " after");
    }
}

// No frame is stepped here, so everything has to happen within the call that starts the wait. Both
// modes kill the sequence at once; they differ in how the wait ends, cancelled with nothing
// recorded or normally with one "after" entry.
TEST_F(TweenAwaitTest, AnAlreadyCancelledTokenKillsAtOnce) {
    struct Case {
        const char* name;
        CancelMode mode;
        bool endsCancelled;
    } cases[] = {{"slide", CancelMode::KillAtNextUpdate, true}, {"sequence", CancelMode::KillAtOnce, false}};
    source.Cancel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Sequence sequence = NewSequence().Append(Slide());
        Task<> wait = AwaitThenRecord(sequence, source.token(), c.mode, events);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_EQ(wait.IsCanceled(), c.endsCancelled);
        EXPECT_EQ(events.empty(), c.endsCancelled);
    }
}

// Three waits share one tween, so the test also shows that ending it resumes the whole waiter list
// and not just the first entry.
TEST_F(TweenAwaitTest, EveryWayATweenEndsEndsAllItsWaits) {
    struct Case {
        const char* name;
        std::function<void(Tweener&, GameObject&)> end;
    } cases[] = {
        {"killed", [](Tweener& tween, GameObject&) { tween.Kill(); }},
        {"killed completing", [](Tweener& tween, GameObject&) { tween.Kill(true); }},
        {"killed through its target", [](Tweener&, GameObject& moved) { Kill(moved.transform()); }},
        {"all killed", [](Tweener&, GameObject&) { KillAll(); }},
        {"target destroyed", [](Tweener&, GameObject& moved) { World::Current().Destroy(&moved); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // A new object for each case, since the last one destroys it.
        GameObject* moved = GameObject::Create("moved");
        // The 10 s duration is far beyond the 0.75 s that a case steps, so the tween cannot end by
        // completing on its own.
        Tweener tween = LocalMove(moved->transform(), Vector3::one, 10.f);
        std::vector<Task<>> waits;
        for (int i = 0; i < 3; ++i)
            waits.push_back(AwaitThenRecord(tween, {}, CancelMode::KillAtNextUpdate, events));
        world.Step(0.25f);
        c.end(tween, *moved);
        // Allows two more frames before checking, so a wait need not end inside the call that
        // killed the tween.
        world.StepFrames(2, 0.25f);
        for (const Task<>& wait : waits) EXPECT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_EQ(events.size(), 3u);
    }
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST(TweenAwaitShutdown, AWorldThatEndsWhileAWaitIsPendingResumesNothing) {
    // Runs with the scheduler and the tween engine created in either order, so that shutdown is
    // tried both ways round.
    for (bool schedulerFirst : {false, true}) {
        SCOPED_TRACE(schedulerFirst ? "scheduler made first" : "tween engine made first");
        std::vector<std::string> events;
        {
            // Leaving this block destroys the world while the wait is pending. The capture is
            // declared first and so outlives the world, and the event list sits outside the block
            // because it is read afterwards.
            Testing::LogCapture log;
            Testing::TestWorld world;
            if (schedulerFirst) Async::Scheduler::Current();
            Tweener tween = LocalMove(GameObject::Create("moved")->transform(), Vector3::one, 10.f);
            AwaitThenRecord(tween, {}, CancelMode::KillAtNextUpdate, events).Forget();
            world.Step(0.25f);
        }
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace Engine::Tween
