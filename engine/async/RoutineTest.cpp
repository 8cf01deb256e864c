/*
 * Drives routines through a stepped test world and checks when their code runs and what is left
 * when they end. The walker records its steps with their frame numbers, so expected timings are
 * exact frame counts: at 60 frames per second a wait of 0.5 s takes 30. Clean-up is checked from
 * two sides, by a counter of live locals that drops when a frame is destroyed and by the
 * scheduler's own count of live frames.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Async {
namespace {

// Counts live instances: a discarded routine destroys its locals.
struct Alive {
    explicit Alive(int* count) : _count(count) { ++*_count; }
    ~Alive() { --*_count; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    int* _count;
};

class Walker : public Behaviour {
public:
    Routine Walk() {
        Alive alive(&aliveLocals);
        Step("start");
        co_await Delay(0.5f);
        Step("scaled 0.5 s");
        co_await Delay(0.25f, TimeKind::Realtime);
        Step("realtime 0.25 s");
        co_await NextFrame();
        Step("next frame");
        co_await WaitForEndOfFrame();
        Step("end of frame");
    }

    Routine Forever() {
        Alive alive(&aliveLocals);
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }

    Routine StopsItself() {
        co_await NextFrame();
        // The routine is running and has no current waiter, so this only marks it; the second wait
        // then discards the frame.
        StopAllRoutines(*this);
        Step("after stop, before the next wait");
        co_await NextFrame();
        Step("never");
    }

    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    void Step(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }

    std::vector<std::string> steps;
    int ticks = 0;
    int aliveLocals = 0;
};

// Members are built in this order: the world has to exist before an object can be created in it.
struct Fixture {
    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* object = GameObject::Create("walker");
    Walker* walker = object->AddComponent<Walker>();
};

TEST(Routine, RunsItsWaitsOnTheFrameLoop) {
    Fixture f;
    Time::SetTimeScale(0.5f);
    RoutineHandle walk = StartRoutine(*f.walker, f.walker->Walk());
    EXPECT_EQ(f.walker->steps, std::vector<std::string>{"start@0"}) << "runs at once up to its first wait";
    f.world.StepFrames(200);
    // At half speed 0.5 scaled seconds take 1 real second, 60 frames; 0.25 real seconds ignore the
    // scale and take 15 more, to frame 75. The next frame is 76, and its end-of-frame phase still
    // follows the update pass, so the last wait ends in 76 too.
    EXPECT_EQ(f.walker->steps, (std::vector<std::string>{"start@0", "scaled 0.5 s@60", "realtime 0.25 s@75",
                                                         "next frame@76", "end of frame@76"}));
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(f.walker->aliveLocals, 0);
}

TEST(Routine, StopAndStopAllDiscardTheRoutineAtItsWait) {
    Fixture f;
    RoutineHandle first = StartRoutine(*f.walker, f.walker->Forever());
    RoutineHandle second = StartRoutine(*f.walker, f.walker->Forever());
    f.world.StepFrames(3);
    // Two routines tick in frames 1, 2 and 3.
    EXPECT_EQ(f.walker->ticks, 6);
    StopRoutine(*f.walker, first);
    // The second stop names an ended routine and must change nothing; the other routine keeps
    // adding one tick per frame, from 6 to 8.
    StopRoutine(*f.walker, first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(f.walker->aliveLocals, 1) << "the stopped routine's locals are gone";
    f.world.StepFrames(2);
    EXPECT_EQ(f.walker->ticks, 8);
    StopAllRoutines(*f.walker);
    f.world.StepFrames(2);
    EXPECT_EQ(f.walker->ticks, 8);
    EXPECT_EQ(f.walker->aliveLocals, 0);
    EXPECT_EQ(Scheduler::Current().liveFrameCount(), 0u);
}

TEST(Routine, StoppedFromInsideItEndsAtItsNextWait) {
    Fixture f;
    StartRoutine(*f.walker, f.walker->StopsItself());
    f.world.StepFrames(3);
    // Stepping on to frame 3 leaves room for the second wait to resume if the stop had no effect.
    EXPECT_EQ(f.walker->steps, std::vector<std::string>{"after stop, before the next wait@1"});
    EXPECT_EQ(Scheduler::Current().liveFrameCount(), 0u);
}

TEST(Routine, EndsWhenItsComponentStopsBeingActiveAndEnabled) {
    struct Case {
        const char* name;
        void (*end)(Fixture& f);
    } cases[] = {
        {"component disabled", [](Fixture& f) { f.walker->SetEnabled(false); }},
        {"object deactivated", [](Fixture& f) { f.object->SetActive(false); }},
        {"parent deactivated",
         [](Fixture& f) {
             GameObject* parent = GameObject::Create("parent");
             f.object->transform().SetParent(&parent->transform());
             parent->SetActive(false);
         }},
        {"component destroyed", [](Fixture& f) { World::Current().Destroy(f.walker); }},
        {"object destroyed", [](Fixture& f) { World::Current().Destroy(f.object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        RoutineHandle forever = StartRoutine(*f.walker, f.walker->Forever());
        // 0.1 s is 6 frames, so the call is still pending after the 2 steps below and would fall
        // due within the 10 that come later.
        RoutineHandle call =
            StartDelayedCall(*f.walker, 0.1f, [] { FAIL() << "the delayed call must not run"; });
        f.world.StepFrames(2);
        const int ticks = f.walker->ticks;
        // The case name selects the branch: one containing "destroyed" gets the extra step and
        // skips the checks that touch the walker, which is destroyed by then.
        const bool destroyed = std::string(c.name).find("destroyed") != std::string::npos;
        c.end(f);
        if (destroyed) f.world.Step();  // the destroy is carried out at the end of the frame
        EXPECT_FALSE(forever.IsRunning());
        EXPECT_FALSE(call.IsRunning());
        EXPECT_EQ(Scheduler::Current().liveFrameCount(), 0u);
        // Each started routine pins its owner; a count of 0 shows the pins were released.
        EXPECT_EQ(World::Current().pinnedDestroyedCount(), 0u);
        if (!destroyed) {
            EXPECT_EQ(f.walker->aliveLocals, 0);
            f.walker->SetEnabled(true);
            f.object->SetActive(true);
            f.world.StepFrames(10);
            EXPECT_EQ(f.walker->ticks, ticks) << "a re-enabled component does not bring its routines back";
        } else {
            f.world.StepFrames(10);
        }
        EXPECT_EQ(f.log.failureCount(), 0) << f.log.Dump();
    }
}

TEST(Routine, ADelayedCallRunsOnceUnlessStopped) {
    Fixture f;
    int calls = 0;
    RoutineHandle kept = StartDelayedCall(*f.walker, 0.5f, [&calls] { ++calls; });
    RoutineHandle stopped = StartDelayedCall(*f.walker, 0.5f, [&calls] { calls += 100; });
    StopRoutine(*f.walker, stopped);
    // 0.5 s falls due at frame 30, so 29 steps stop one short. The stopped call would add 100,
    // which tells the two apart in the total.
    f.world.StepFrames(29);
    EXPECT_EQ(calls, 0);
    f.world.StepFrames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept.IsRunning());
}

// An awaitable of another library: it keeps the handle and never resumes it.
struct NeverResumed {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
};

class ForeignWaiter : public Behaviour {
public:
    Routine WaitForever(int* aliveLocals) {
        Alive alive(aliveLocals);
        // Leaves the promise without a current waiter, so a stop could only mark the routine; here
        // the end of the world destroys its frame.
        co_await NeverResumed{};
    }
};

TEST(Routine, AWorldThatEndsWhileARoutineWaitsOnAForeignAwaitableDiscardsIt) {
    // The routine has to be discarded whichever of the two services is created first.
    for (bool schedulerFirst : {true, false}) {
        SCOPED_TRACE(schedulerFirst ? "scheduler made first" : "routine runner made first");
        int aliveLocals = 0;
        {
            Testing::TestWorld world;
            auto* waiter = GameObject::Create("waiter")->AddComponent<ForeignWaiter>();
            if (schedulerFirst) Scheduler::Current();
            StopAllRoutines(*waiter);  // makes the runner
            StartRoutine(*waiter, waiter->WaitForever(&aliveLocals));
            world.Step();
            EXPECT_EQ(aliveLocals, 1);
        }
        EXPECT_EQ(aliveLocals, 0);
    }
}

TEST(Routine, StartingOnAnInactiveComponentIsRefused) {
    Fixture f;
    f.walker->SetEnabled(false);
    RoutineHandle refused = StartRoutine(*f.walker, f.walker->Forever());
    EXPECT_FALSE(refused);
    EXPECT_EQ(f.log.Count(LogLevel::Error, "[Routine] Cannot start a routine"), 1);
    // The body never started, since a routine is created suspended, and the refused frame is
    // destroyed with Start's parameter.
    EXPECT_EQ(f.walker->aliveLocals, 0);
    EXPECT_EQ(Scheduler::Current().liveFrameCount(), 0u);
}

TEST(Routine, AThrowingRoutineIsLoggedWithItsOwner) {
    Fixture f;
    StartRoutine(*f.walker, f.walker->Throws());
    f.world.StepFrames(2);
    // Asserts rather than expects, because the next line reads the last log entry and needs one to
    // exist.
    ASSERT_EQ(f.log.Count(LogLevel::Exception, "routine failed"), 1) << f.log.Dump();
    EXPECT_EQ(f.log.entries().back().contextInstanceId, f.walker->GetInstanceID());
}

}  // namespace
}  // namespace Engine::Async
