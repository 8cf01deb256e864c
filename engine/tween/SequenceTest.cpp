/*
 * Plays sequences in a test world with fixed frames and checks what they did. Two kinds of
 * evidence are used: a log of callbacks stamped with the frame number, which shows order and
 * timing, and the object's position after each frame. Times are mostly multiples of the 0.25 s
 * frame, so starts and ends fall on frame borders and the expected numbers can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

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

class SequenceTest : public ::testing::Test {
protected:
    // A linear float tween that records "<frame> <name> start|complete".
    Tweener Timed(const std::string& name, float duration) {
        // The lambdas keep this pointer for the tween's whole life. A deque leaves its elements in
        // place when more are added at the end, so tweens made later do not invalidate it.
        float* value = &values.emplace_back(0.f);
        return To([value] { return *value; }, [value](float v) { *value = v; }, 1.f, duration)
            .SetEase(Ease::Linear)
            .OnStart(Record(name + " start"))
            .OnComplete(Record(name + " complete"));
    }
    std::function<void()> Record(std::string event) {
        // The frame number is read when the callback runs, not when it is made. The lambda holds
        // `this`, so it must not run after the fixture is gone.
        return [this, event] { events.push_back(std::to_string(Time::frameCount()) + " " + event); };
    }
    Tweener LinearMove(Vector3 end, float duration) {
        return LocalMove(object->transform(), end, duration).SetEase(Ease::Linear);
    }
    std::vector<Vector3> PlayPositions(int frames) {
        std::vector<Vector3> positions;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.25f);
            // Read after the step, so entry i is the position at the end of frame i + 1 of this
            // call.
            positions.push_back(object->transform().localPosition());
        }
        return positions;
    }

    // Declared first because the initializer of `object` creates a GameObject, which needs the
    // world; members are built in this order.
    Testing::TestWorld world;
    Testing::LogCapture log;
    GameObject* object = GameObject::Create("moved");
    std::deque<float> values;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutOneTimeline) {
    // A 0.25-1.25, B 0.25-0.75 (joined to A), C 1.25-1.75, D 0.5-1.0, callback at 2.25: every
    // position moved 0.25 later by the prepended interval. One frame is 0.25 s.
    Sequence sequence = NewSequence();
    // Before the prepend, C starts at A's end, 1.0, and ends at 1.5; Insert puts D at 0.25 without
    // moving that end. The interval stretches it to 2.0, where the callback goes.
    sequence.Append(Timed("A", 1.f))
        .Join(Timed("B", 0.5f))
        .Append(Timed("C", 0.5f))
        .Insert(0.25f, Timed("D", 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Record("callback"))
        .PrependInterval(0.25f)
        .OnComplete(Record("sequence complete"));
    // The sequence ends in frame 9; the tenth frame shows that nothing is recorded afterwards.
    world.StepFrames(10, 0.25f);
    // Frame n ends at n * 0.25 s, so C's start at 1.25 falls in frame 5. A ends at that same
    // moment and is reported first.
    EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "1 B start", "2 D start", "3 B complete",
                                                "4 D complete", "5 A complete", "5 C start", "7 C complete",
                                                "9 callback", "9 sequence complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RelativeMovesEachStartWhereThePreviousEnded) {
    object->transform().SetLocalPosition({10.f, 0.f, 0.f});
    Sequence sequence = NewSequence();
    for (Vector3 step : {Vector3(1.f, 0.f, 0.f), Vector3(0.f, 1.f, 0.f), Vector3(1.f, 1.f, 0.f)}) {
        sequence.Append(LinearMove(step, 0.25f));
        sequence.SetRelative();
    }
    // Each step is added to where the one before it ended: x goes from 10 to 11, then y from 0 to
    // 1, then both rise by 1. Absolute ends would give (1, 0) after the first frame.
    EXPECT_EQ(PlayPositions(3), (std::vector<Vector3>{{11.f, 0.f, 0.f}, {11.f, 1.f, 0.f}, {12.f, 2.f, 0.f}}));
}

TEST_F(SequenceTest, LoopsOfTheWholeSequence) {
    // Two moves of 0.5 s, to (1, 0) and then to (1, 1), played twice in 0.25 s frames.
    const std::vector<Vector3> firstLoop = {{0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}};
    struct Case {
        const char* name;
        LoopType type;
        bool relative;
        std::vector<Vector3> secondLoop;
    } cases[] = {
        {"restart", LoopType::Restart, false, firstLoop},
        {"yoyo", LoopType::Yoyo, false, {{1, 0.5f, 0}, {1, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}}},
        {"incremental", LoopType::Incremental, false, {{1.5f, 1, 0}, {2, 1, 0}, {2, 1.5f, 0}, {2, 2, 0}}},
        {"incremental relative",
         LoopType::Incremental,
         true,
         {{1.5f, 1, 0}, {2, 1, 0}, {2, 1.5f, 0}, {2, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object->transform().SetLocalPosition(Vector3::zero);
        int completions = 0;
        Sequence sequence = NewSequence();
        sequence.Append(LinearMove({1.f, 0.f, 0.f}, 0.5f));
        // As an offset from (1, 0), (0, 1) leads to the same point as the absolute end (1, 1), so
        // all cases share one first loop.
        sequence.Append(LinearMove(c.relative ? Vector3(0.f, 1.f, 0.f) : Vector3(1.f, 1.f, 0.f), 0.5f));
        sequence.SetLoops(2, c.type).SetRelative(c.relative).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
        EXPECT_EQ(PlayPositions(4), firstLoop);
        EXPECT_EQ(PlayPositions(4), c.secondLoop);
        // Completion is reported once, after the second loop, and not at the end of each.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SequenceTest, ANestedSequencePlaysAsOneItemOfItsParent) {
    Sequence inner =
        NewSequence().Append(LinearMove({1.f, 0.f, 0.f}, 0.25f)).Append(LinearMove({1.f, 1.f, 0.f}, 0.25f));
    Sequence outer = NewSequence().Append(inner).Append(LinearMove({0.f, 1.f, 0.f}, 0.25f));
    // One loop is 0.5 s of inner sequence and 0.25 s of the last move, three frames in all, so two
    // loops fill the six frames. Each move lasts one frame, so the positions are the ends of the
    // moves.
    outer.SetLoops(2, LoopType::Restart);
    EXPECT_EQ(PlayPositions(6), (std::vector<Vector3>{{1.f, 0.f, 0.f},
                                                      {1.f, 1.f, 0.f},
                                                      {0.f, 1.f, 0.f},
                                                      {1.f, 0.f, 0.f},
                                                      {1.f, 1.f, 0.f},
                                                      {0.f, 1.f, 0.f}}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, TheSequenceEaseShapesTheWholeTimeline) {
    Sequence sequence =
        NewSequence().Append(LinearMove({4.f, 0.f, 0.f}, 0.5f)).Append(LinearMove({4.f, 4.f, 0.f}, 0.5f));
    sequence.SetEase(Ease::InQuad);
    // The timeline is 1 s long. After 0.25 s the ease gives 1/16, so the first move is at 0.0625 s
    // of its 0.5 s, an eighth of 4. After 0.5 s it gives 1/4, half of that move.
    EXPECT_EQ(PlayPositions(2),
              (std::vector<Vector3>{{0.5f, 0.f, 0.f}, {2.f, 0.f, 0.f}}));  // 1/16 and 1/4 of the way
}

TEST_F(SequenceTest, KillStopsEveryItemAndKillCompletingRunsThemToTheEnd) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        // Both rounds share the fixture, so the log and the position are reset. The frame count
        // runs on, which is why the expected frame is read below and not written out.
        events.clear();
        object->transform().SetLocalPosition(Vector3::zero);
        Tweener second = LinearMove({2.f, 2.f, 0.f}, 1.f).OnKill(Record("second killed"));
        Sequence sequence = NewSequence()
                                .Append(LinearMove({2.f, 0.f, 0.f}, 1.f))
                                .Append(second)
                                .AppendCallback(Record("callback"))
                                .OnComplete(Record("sequence complete"));
        world.Step(0.25f);
        sequence.Kill(complete);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_FALSE(second.IsActive());
        const std::string frame = std::to_string(Time::frameCount());
        if (complete) {
            // Completing plays the rest at once, within the Kill call: the second move reaches its
            // end, the callback runs, and the kill of the item is reported after the sequence's
            // completion.
            EXPECT_EQ(object->transform().localPosition(), Vector3(2.f, 2.f, 0.f));
            EXPECT_EQ(events, (std::vector<std::string>{frame + " callback", frame + " sequence complete",
                                                        frame + " second killed"}));
        } else {
            // A quarter of the first move is done, 0.25 * 2, and the object stays there.
            EXPECT_EQ(object->transform().localPosition(), Vector3(0.5f, 0.f, 0.f));
            EXPECT_EQ(events, (std::vector<std::string>{frame + " second killed"}));
        }
        // Two more frames must add no event, whichever way the sequence ended.
        PlayPositions(2);
        EXPECT_EQ(events.size(), complete ? 3u : 1u);
    }
}

TEST_F(SequenceTest, AZeroLengthSequenceRunsItsStepsInOrderOnTheNextTweenStep) {
    Sequence sequence = NewSequence()
                            .Append(LinearMove({3.f, 0.f, 0.f}, 0.f))
                            .AppendCallback(Record("deactivate"))
                            .AppendCallback(Record("stop input"))
                            .OnComplete(Record("complete"));
    // Building the sequence runs nothing, even with zero length; the work waits for the step.
    EXPECT_TRUE(events.empty());
    world.Step(0.25f);
    EXPECT_EQ(object->transform().localPosition(), Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(events, (std::vector<std::string>{"1 deactivate", "1 stop input", "1 complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnItemWhoseTargetIsDestroyedDropsOutAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    Sequence sequence =
        NewSequence()
            .Append(Move(doomed->transform(), {5.f, 0.f, 0.f}, 1.f).OnComplete(Record("doomed complete")))
            .Join(Timed("survivor", 1.f))
            .OnComplete(Record("sequence complete"));
    world.Step(0.25f);
    // The doomed move has played one of its four frames. Its partner must still finish in frame 4,
    // on the same schedule as if nothing had happened, and the move's own completion must not be
    // reported.
    World::Current().Destroy(doomed);
    world.StepFrames(4, 0.25f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"1 survivor start", "4 survivor complete", "4 sequence complete"}));
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweensMadeWhileAKilledSequenceIsReleasedKeepTheirOwnPace) {
    // A delayed tween that already joined the passes is handed to a sequence, which is killed
    // before its first pass; in that pass a callback of a tween ahead of it makes two tweens,
    // which may get the two freed slots. Each must still advance once per pass.
    GameObject* other = GameObject::Create("other");
    Tweener spawner = Timed("spawner", 100.f);
    Tweener delayed = LinearMove({1.f, 0.f, 0.f}, 1.f).SetDelay(5.f);
    world.Step(0.25f);
    std::vector<Tweener> spawned;
    spawner.OnUpdate([&] {
        // OnUpdate runs again on later passes; the check makes the two tweens just once.
        if (!spawned.empty()) return;
        spawned.push_back(Timed("first spawned", 100.f));
        spawned.push_back(LocalMove(other->transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear));
    });
    NewSequence().Append(delayed).Kill();
    world.Step(0.25f);  // the pass that makes them adds no time to them
    world.StepFrames(2, 0.25f);
    // Two passes of 0.25 s take a 1 s move halfway, 0.5 * 4 = 2. Being advanced twice per pass
    // would already bring it to 4.
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 2.f);
    EXPECT_TRUE(spawned[1].IsActive());
}

TEST_F(SequenceTest, ReturnToTrayJoinsMoveRotationAndScale) {
    Transform& tool = object->transform();
    tool.SetLocalPosition({4.f, 4.f, 2.f});
    tool.SetLocalEulerAngles({0.f, 0.f, 90.f});
    tool.SetLocalScale({2.f, 2.f, 1.f});
    int updates = 0;
    NewSequence()
        .Append(LocalMove(tool, {1.f, 1.f, 0.f}, 0.5f))
        .Join(LocalRotate(tool, {0.f, 0.f, 0.f}, 0.5f))
        .Join(Scale(tool, {1.f, 1.f, 0.f}, 0.5f))
        .OnUpdate([&] { ++updates; });
    // Two frames cover the 0.5 s exactly. No ease is set, which does not matter, because each ease
    // ends on 1 and just the end values are checked.
    world.StepFrames(2, 0.25f);
    EXPECT_EQ(tool.localPosition(), Vector3(1.f, 1.f, 0.f));
    EXPECT_NEAR(tool.localEulerAngles().z, 0.f, 1e-3f);
    EXPECT_EQ(tool.localScale(), Vector3(1.f, 1.f, 0.f));
    // The sequence's own OnUpdate runs once per frame, not once for each of the three joined
    // tweens.
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace Engine::Tween
