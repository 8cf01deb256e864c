/*
 * Checks tween timing, loops, callbacks, kills and target lifetime by stepping a test world by
 * hand and looking at what the tweens wrote. Most tests animate the fixture's value through
 * FloatTo, advance it with Play and compare the value after each frame; Record appends callback
 * names to events, so the order of callbacks can be compared as a list. Frames last 0.25 s and the
 * ease is mostly linear, so expected values are simple fractions that a float holds exactly.
 * Tweens advance only inside world.Step, so a value checked before the first step is still the
 * starting one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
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

// Runs a function once, from its Update.
class UpdateProbe final : public Behaviour {
public:
    std::function<void()> once;
    void Update() override {
        // The member is emptied before the function runs, so later Updates find nothing to call.
        if (once) std::exchange(once, nullptr)();
    }
};

class TweenTest : public ::testing::Test {
protected:
    // The getter and setter work on the fixture's value, so two of these tweens alive together
    // would both write to it. Linear ease makes the value after each frame equal to the share of
    // the duration that has passed.
    Tweener FloatTo(float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Steps `count` frames of 0.25 s and returns the value after each.
    std::vector<float> Play(int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            world.Step(0.25f);
            values.push_back(value);
        }
        return values;
    }
    std::function<void()> Record(std::string event) {
        // The name is copied into the callback, which runs long after Record has returned.
        return [this, event] { events.push_back(event); };
    }

    Testing::TestWorld world;
    Testing::LogCapture log;
    float value = 0;
    std::vector<std::string> events;
};

// The fourth frame brings the time to 1 s, and in that same frame the end value is written,
// OnComplete runs and the handle turns inactive.
TEST_F(TweenTest, FollowsTheClockAndCompletesInTheFrameItsDurationIsReached) {
    Tweener tween = FloatTo(1.f, 1.f).OnComplete(Record("complete"));
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(Play(3), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(Play(1), std::vector<float>{1.f});
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenEngine::Current().aliveCount(), 0);
}

// The tween is made by a component's Update inside the first step. It starts in that frame but
// gets none of its 0.25 s, so the value stays 0; the next two frames each cover half of the 0.5 s
// duration.
TEST_F(TweenTest, ATweenMadeDuringUpdateAddsNoTimeInThatFrame) {
    Tweener tween;
    GameObject::Create("probe")->AddComponent<UpdateProbe>()->once = [&] { tween = FloatTo(1.f, 0.5f); };
    EXPECT_EQ(Play(1), std::vector<float>{0.f});
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(Play(2), (std::vector<float>{0.5f, 1.f}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextTweenStep) {
    Tweener tween = FloatTo(5.f, 0.f).OnStart(Record("start")).OnComplete(Record("complete"));
    EXPECT_EQ(value, 0.f);
    EXPECT_TRUE(tween.IsActive());
    // A step of no time at all is enough, but it does take a step: creating the tween writes
    // nothing.
    world.Step(0.f);
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(tween.IsActive());
}

// Restart jumps back to 0 for each loop, Yoyo turns round, and Incremental goes on from the last
// end, so its second loop runs from 1 to 2. With three Yoyo loops the last one runs forward again
// and ends on 1.
TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expected;  // after each 0.25 s frame of a 1 s tween from 0 to 1
        bool activeAfter;
    } cases[] = {
        {"restart", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.f, 0.25f, 0.5f, 0.75f, 1.f}, false},
        {"yoyo", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}, false},
        {"yoyo three",
         3,
         LoopType::Yoyo,
         {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.25f, 0.5f, 0.75f, 1.f},
         false},
        {"incremental", 2, LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.f, 1.25f, 1.5f, 1.75f, 2.f}, false},
        {"endless", -1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.f, 0.25f, 0.5f, 0.75f, 1.f, 0.25f}, true},
        {"zero counts as one", 0, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        // Declared inside the loop because the callback holds a reference to it; the Kill at the
        // end of each case stops the tween before the counter goes away.
        int completions = 0;
        Tweener tween = FloatTo(1.f, 1.f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        const std::vector<float> values = Play(static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-5f) << "frame " << i;
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
        EXPECT_EQ(completions, c.activeAfter ? 0 : 1);
        // Needed for the endless case, which would otherwise go on writing to value. For the
        // finished ones it does nothing.
        tween.Kill();
    }
}

// The offsets add to the start: 10 - 4 gives 6, and (1, 2, 3) + (2, 0, -1) gives (3, 2, 2), with
// (2, 2, 2.5) at the halfway frame.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartValue) {
    GameObject* object = GameObject::Create("mover");
    object->transform().SetPosition({1.f, 2.f, 3.f});
    value = 10.f;
    FloatTo(-4.f, 0.5f).SetRelative();
    Move(object->transform(), {2.f, 0.f, -1.f}, 0.5f).SetRelative().SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_EQ(object->transform().position(), Vector3(2.f, 2.f, 2.5f));
    world.Step(0.25f);
    EXPECT_EQ(object->transform().position(), Vector3(3.f, 2.f, 2.f));
    EXPECT_FLOAT_EQ(value, 6.f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    Tweener tween = FloatTo(20.f, 1.f).SetDelay(0.5f).OnStart(Record("start"));
    world.Step(0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(events.empty());
    value = 10.f;  // changed before the tween starts: this is its start value
    // This frame uses up the rest of the 0.5 s delay, so the tween starts and reads 10 but has not
    // moved yet. The remaining 10 units then take four frames of 2.5 each.
    world.Step(0.25f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(Play(4), (std::vector<float>{12.5f, 15.f, 17.5f, 20.f}));
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
    float unscaled = 0;
    To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    FloatTo(1.f, 1.f);
    Time::SetTimeScale(0.5f);
    world.Step(0.25f);
    // Half speed turns the 0.25 s frame into 0.125 s for the scaled tween only.
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    // At scale 0 the scaled tween stands still without ending, while the unscaled one goes on to
    // 0.5.
    Time::SetTimeScale(0.f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndSkipsOnComplete) {
    Tweener tween = FloatTo(1.f, 1.f).OnComplete(Record("complete")).OnKill(Record("kill"));
    world.Step(0.25f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // Four more frames leave the value at 0.25, so the killed tween no longer writes.
    EXPECT_EQ(Play(4), std::vector<float>(4, 0.25f));
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    tween.Kill(true);  // inactive: nothing happens
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

// Completing lands where the full run would have ended: 0 after two Yoyo loops, 3 after three
// Incremental ones. The endless tween is in its second loop at 1.25 s, so it finishes that one at
// 2. The case with a 5 s delay has not started when it is killed, yet OnStart still runs ahead of
// OnComplete and OnKill.
TEST_F(TweenTest, KillWithCompletingJumpsToTheEnd) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        float expected;
    } cases[] = {
        {"playing", 0.f, 1, LoopType::Restart, 1.f},
        {"in its delay", 5.f, 1, LoopType::Restart, 1.f},
        {"yoyo ends on the start", 0.f, 2, LoopType::Yoyo, 0.f},
        {"incremental adds every loop", 0.f, 3, LoopType::Incremental, 3.f},
        {"endless ends its current loop", 0.f, -1, LoopType::Incremental, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        events.clear();
        Tweener tween = FloatTo(1.f, 1.f).SetDelay(c.delay).SetLoops(c.loops, c.type);
        tween.OnStart(Record("start")).OnComplete(Record("complete")).OnKill(Record("kill"));
        Play(5);  // 1.25 s: the second loop of a looping tween
        tween.Kill(true);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CallbacksComeInOrderAndAKillFromOnUpdateStopsAtOnce) {
    int updates = 0;
    Tweener tween =
        FloatTo(1.f, 1.f).OnStart(Record("start")).OnComplete(Record("complete")).OnKill(Record("kill"));
    tween.OnUpdate([&] {
        events.push_back("update");
        // The handle is captured by reference and kills its own tween at the second update, at
        // 0.5. OnKill follows at once, and the two remaining frames add no update and no
        // completion.
        if (++updates == 2) tween.Kill();
    });
    Play(4);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "kill"}));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// The first tween ends in frame two and its callback makes the next, which reads 1 as its start.
// Frame three already shows 1.5, so no frame is lost between them.
TEST_F(TweenTest, ATweenMadeByOnCompleteGoesOnWithoutAStalledFrame) {
    FloatTo(1.f, 0.5f).OnComplete([this] { FloatTo(2.f, 0.5f); });
    EXPECT_EQ(Play(4), (std::vector<float>{0.5f, 1.f, 1.5f, 2.f}));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    FloatTo(1.f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete(Record("complete"));
    Play(2);
    // Two frames, two throws, two log entries: with safe mode left on, the exception stops neither
    // the later updates nor the completion.
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 2);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(TweenTest, WithoutSafeModeAThrowingCallbackAlsoEndsItsTween) {
    TweenEngine::Current().SetSafeMode(false);
    Tweener failing = FloatTo(1.f, 1.f).OnUpdate([] { throw std::runtime_error("boom"); }).OnKill(Record("kill"));
    Play(3);
    // The first throw kills the tween, so the other two frames log nothing more. The value had
    // been written before OnUpdate ran, which leaves it at 0.25.
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    EXPECT_FLOAT_EQ(value, 0.25f) << "stopped where the failure left it";
}

TEST_F(TweenTest, VerboseLoggingTellsOfATweenThatDiedWithItsTarget) {
    TweenEngine::Current().SetSafeMode(false);
    TweenEngine::Current().SetLogBehaviour(LogBehaviour::Verbose);
    GameObject* object = GameObject::Create("doomed");
    Tweener move = Move(object->transform(), {5.f, 0.f, 0.f}, 1.f).OnKill(Record("kill"));
    world.Step(0.25f);
    World::Current().Destroy(object);
    // A destroyed object still lives through the frame of the Destroy call, so more than one frame
    // is played before the tween is expected to be gone.
    Play(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(events.empty()) << "silently, also without safe mode";
    EXPECT_EQ(log.Count(LogLevel::Info, "[Tween] A tween ended silently"), 1);
}

TEST_F(TweenTest, UnsetEaseFollowsTheConfigurableDefault) {
    To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);
    Play(2);
    EXPECT_FLOAT_EQ(value, 0.75f);  // OutQuad at the middle
    TweenEngine::Current().SetDefaultEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // Linear at three quarters
    EXPECT_EQ(TweenEngine::Current().defaultEase(), Ease::Linear);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently) {
    GameObject* object = GameObject::Create("doomed");
    UpdateProbe* owner = object->AddComponent<UpdateProbe>();
    Tweener move =
        Move(object->transform(), {5.f, 0.f, 0.f}, 1.f).OnComplete(Record("complete")).OnKill(Record("kill"));
    // This tween belongs to a component instead of the transform, and it has to die when the
    // component goes with its object.
    Tweener custom = FloatTo(1.f, 1.f).SetTarget(*owner).OnUpdate(Record("update")).OnKill(Record("kill"));
    world.Step(0.25f);
    events.clear();
    World::Current().Destroy(object);
    world.Step(0.25f);  // still alive during the frame of the destroy
    // Drops what the tweens recorded in their last living frame; from here on no callback may run,
    // OnKill included.
    events.clear();
    Play(5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
    EXPECT_EQ(TweenEngine::Current().aliveCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweener a1 = Move(a->transform(), Vector3::one, 1.f);
    Scale(a->transform(), Vector3::one * 2.f, 1.f).OnComplete(Record("a2 complete"));
    Tweener b1 = Move(b->transform(), Vector3::one, 1.f);
    Tweener free = FloatTo(1.f, 1.f);
    world.Step(0.25f);
    // Move and Scale both have the transform as their target, so one call reaches both and returns
    // 2. Completing them puts the scale at its end value.
    EXPECT_EQ(Kill(a->transform(), true), 2);
    EXPECT_EQ(a->transform().localScale(), Vector3::one * 2.f);
    EXPECT_EQ(events, std::vector<std::string>{"a2 complete"});
    EXPECT_FALSE(a1.IsActive());
    EXPECT_TRUE(b1.IsActive());
    // Counts just the tweens still alive, b1 and free. It doesn't complete them, so value stays at
    // 0.25.
    EXPECT_EQ(KillAll(), 2);
    EXPECT_FALSE(b1.IsActive());
    EXPECT_FALSE(free.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ANewTweenReplacingAKilledOneStartsFromTheValueReached) {
    // The fader pattern: kill the running fade without completing it, start the next one.
    Tweener fade = FloatTo(1.f, 1.f).OnComplete(Record("faded in"));
    Play(2);
    // Assigning a new tween to the handle would not stop the old one, which would go on writing to
    // the same value, so the kill comes first. The new fade starts from the 0.5 reached and falls
    // by 0.125 a frame.
    fade.Kill();
    fade = FloatTo(0.f, 1.f).OnComplete(Record("faded out"));
    EXPECT_EQ(Play(4), (std::vector<float>{0.375f, 0.25f, 0.125f, 0.f}));
    EXPECT_EQ(events, std::vector<std::string>{"faded out"});
}

}  // namespace
}  // namespace Engine::Tween
