/*
 * Loads one scene with hint paths and the components that move or scale objects, then steps the
 * world and checks where the objects end up and what was noted. A path goes from PathHolder
 * through its _generated event to PositionsDispatcher, and reaches the mover on Tracer over the
 * tutorial channel. Finger carries the straight movers, the drift and the scalers together; they
 * share one transform, so the tests run one of them at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/TutorialChannel.h"
#include "game/common/filters/FiltersTypes.h"
#include "game/common/tutorial/CameraSizeMultiplier.h"
#include "game/common/tutorial/MoverToPosition.h"
#include "game/common/tutorial/MoverToTargetAsync.h"
#include "game/common/tutorial/PathHolder.h"
#include "game/common/tutorial/PositionsSequence.h"
#include "game/common/tutorial/PositionsSequenceMover.h"
#include "game/common/tutorial/RandomSpeedDirectionMovement.h"
#include "game/common/tutorial/ScaleMultiplier.h"
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"
#include "game/common/tutorial/TutorialTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Tutorial {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Gameplay::Testing::IsNear;

float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// A path point with its own identifier.
std::string PathPoint(const std::string& name, int number, float x, float y, bool active = true) {
    // The id is what "#p1" in a sequence refers to. The scene gives each point its own number, 1
    // to 7, so that the dispatcher's tables, which match by number, keep them apart.
    return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(]}, "components": [
           {"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier", "_identifiersData": {"_selectedIdentifiers": [)" +
           std::to_string(number) + "]}}]}";
}

// Three authored paths (the filter permits the first two) sent to a path mover, a straight
// mover, a camera-sized scaler and a drifting mover, in a scene whose camera has size 5.
class MoversTest : public Gameplay::Testing::SceneFixture {
protected:
    MoversTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        Filters::RegisterFiltersTypes(registry);
        RegisterTutorialTypes(registry);
        const std::string tutorial = "Curova.Tutorial.";
        // Curvy has two inactive points, p2 in the middle and p4 at the end, because the path
        // treats these two places differently. The drift's lowest and highest speed are both 2, so
        // its random speed has one possible value. Finger starts at (1, 1), the position the drift
        // test counts from.
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("path") + "," + RecorderObject("arrived") + R"(,
            {"id": "hints", "name": "Hints", "components": [{"type": "Curova.Tutorial.SceneObjectHintPointDispatcher"}]},
            {"id": "curvy", "name": "Curvy", "components": [{"type": ")" + tutorial + R"(Hint.PositionsSequence",
              "_sequence": ["#p1", "#p2", "#p3", "#p4"]}], "children": [)" +
             PathPoint("p1", 1, 0, 0) + "," + PathPoint("p2", 2, 1, 3, false) + "," + PathPoint("p3", 3, 2, 0) + "," +
             PathPoint("p4", 4, 4, 2, false) + R"(]},
            {"id": "straight", "name": "Straight", "components": [{"type": ")" + tutorial + R"(Hint.PositionsSequence",
              "_sequence": ["#q1", "#q2"]}], "children": [)" +
             PathPoint("q1", 5, -1, -1) + "," + PathPoint("q2", 6, -3, -1) + R"(]},
            {"id": "unused", "name": "Unused", "components": [{"type": ")" + tutorial + R"(Hint.PositionsSequence",
              "_sequence": ["#r1"]}], "children": [)" + PathPoint("r1", 7, 9, 9) + R"(]},
            {"id": "paths", "name": "Paths", "components": [
              {"type": "Curova.Filters.IndexFilter", "_setFiltersCount": 2},
              {"type": ")" + tutorial + R"(Hint.PositionsDispatcher"},
              {"type": ")" + tutorial + R"(Hint.PathHolder", "_curvesIndexFilter": "#paths",
               "_sequences": ["#curvy", "#straight", "#unused"],
               "_generated": [{"target": "#paths/Curova.Tutorial.Hint.PositionsDispatcher", "method": "Dispatch", "dynamic": true}]}]},
            {"id": "tracer", "name": "Tracer", "components": [
              {"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": true},
              {"type": ")" + tutorial + R"(Movers.PositionsSequenceMover", "_target": "#tracer", "_filterBehaviour": "#tracer",
               "_duration": 1, "_onComplete": [{"target": "#path/Tests.Framework.Recorder", "method": "Note", "arg": "done"}],
               "_startPositionDispatched": )" + NoteCall("path") + R"(,
               "_setPositionsSequence": [{"target": "#path/Tests.Framework.Recorder", "method": "Note", "arg": "set"}]}]},
            {"id": "finger", "name": "Finger", "transform": {"position": [1, 1]}, "components": [
              {"type": ")" + tutorial + R"(Movers.MoverToPosition", "_transform": "#finger", "_duration": 1,
               "_onComplete": [{"target": "#arrived/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": ")" + tutorial + R"(Movers.MoverToTargetAsync", "_targetTransform": "#finger", "_duration": 1},
              {"type": ")" + tutorial + R"(Movers.RandomSpeedDirectionMovement", "_direction": [1, 0], "_minSpeed": 2, "_maxSpeed": 2},
              {"type": ")" + tutorial + R"(Scalers.ScaleMultiplier", "_defaultTargetScale": [2, 3]},
              {"type": ")" + tutorial + R"(Scalers.CameraSizeMultiplier", "_cameraMultiplier": 0.5, "_scaleMultiplier": "#finger"}]}
        ]})");
        _world.Step();
    }
    template <class T>
    static T& On(const char* name) {
        // Needs an object of that name with a T on it in the loaded scene, as the result is
        // dereferenced directly.
        return *GameObject::Find(name)->GetComponent<T>();
    }
    static Vector3 PositionOf(const char* name) { return GameObject::Find(name)->transform().position(); }

    Engine::Testing::LogCapture _log;
};

TEST_F(MoversTest, APathPassesItsActivePointsAndEndsAtItsLast) {
    auto& holder = On<Hint::PathHolder>("Paths");
    // Choosing an index sends nothing yet. SetPositionsCollection passes the path on, and the
    // mover notes the start position before "set"; it does not travel until Move.
    holder.SetCurveSequence(0);
    holder.SetPositionsCollection();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"path (0, 0)", "path set"}));
    EXPECT_EQ(On<SceneObjectHintPointDispatcher>("Hints").EndPoints().Count(), 3) << "p1, p3 and the inactive last p4";

    On<Movers::PositionsSequenceMover>("Tracer").Move();
    // 100 lies far above any distance in this path, so the first frame replaces it.
    float nearestToP2 = 100, nearestToP3 = 100;
    // The frames have to cover the whole 1 s path, because the end position and the "done" note
    // are read after the loop.
    for (int frame = 0; frame < 70; ++frame) {
        _world.Step();
        nearestToP2 = std::min(nearestToP2, Distance(PositionOf("Tracer"), {1, 3, 0}));
        nearestToP3 = std::min(nearestToP3, Distance(PositionOf("Tracer"), {2, 0, 0}));
    }
    EXPECT_LT(nearestToP3, 0.1f);
    // A straight run from p1 (0, 0) to p3 (2, 0) passes 3 units below p2 (1, 3), so a limit of 1
    // leaves room for some bend in the path.
    EXPECT_GT(nearestToP2, 1.f) << "the inactive middle point is skipped";
    EXPECT_THAT(PositionOf("Tracer"), IsNear(Vector3{4, 2, 0})) << "at the last point";
    EXPECT_EQ(Notes().back(), "path done");
}

TEST_F(MoversTest, ANewMoveCompletesTheInterruptedPathFirst) {
    auto& holder = On<Hint::PathHolder>("Paths");
    auto& mover = On<Movers::PositionsSequenceMover>("Tracer");
    holder.SetCurveSequence(1);
    holder.SetPositionsCollection();
    mover.Move();
    // 0.3 s into a 1 s path the mover is still on its way, so the next Move meets a running tween.
    _world.StepSeconds(0.3f);
    Notes().clear();
    // The old path's completion is raised inside this call: its note and the jump to q2 at (-3,
    // -1) are both checked before the world steps again.
    mover.Move();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"path done"}));
    EXPECT_THAT(PositionOf("Tracer"), IsNear(Vector3{-3, -1, 0})) << "the interrupted path jumped to its end";
    // Long enough for the second path's 1 s, which adds the second "done".
    _world.StepSeconds(1.1f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"path done", "path done"}));

    Notes().clear();
    On<CoreFramework::FiltersModule::DefaultFilter>("Tracer").SetState(false);
    mover.Move();
    _world.StepSeconds(1.1f);
    EXPECT_TRUE(Notes().empty()) << "a refusing filter moves nothing";

    // Works although the filter still refuses: the object is put back on q1 at (-1, -1).
    mover.ResetStartPosition();
    EXPECT_THAT(mover.transform().position(), IsNear(Vector3{-1, -1, 0}));
}

TEST_F(MoversTest, AnEmptyPathIsAnErrorAndMovesNothing) {
    // Sent by hand, since each authored path has at least one point. The mover still raises its
    // set event but dispatches no start position.
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Messaging::TutorialChannel>()
        .GetSignal<Messaging::TutorialChannel::HintPositionsSet>()
        .Dispatch({});
    EXPECT_EQ(Notes(), (std::vector<std::string>{"path set"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "Hint error, hint move positions count = 0."), 1);
    On<Movers::PositionsSequenceMover>("Tracer").Move();
    _world.StepSeconds(1.1f);
    // The one note is the earlier "path set", so Move raised no completion either.
    EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(MoversTest, NextCurveSequencePastTheFilterKeepsThePath) {
    auto& holder = On<Hint::PathHolder>("Paths");
    holder.SetCurveSequence(1);
    // The index goes on to 2, but the filter permits just 0 and 1, so the chosen path is not
    // replaced and the next call sends the one from q1 again.
    holder.NextCurveSequence();
    EXPECT_EQ(holder.CurveIndex(), 2);
    holder.TrySetPositionsCollection();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"path (-1, -1)", "path set"})) << "still the straight path";
}

TEST_F(MoversTest, TheCameraSizeScalesTheHint) {
    auto& camera = On<Scalers::CameraSizeMultiplier>("Finger");
    EXPECT_FLOAT_EQ(camera.Multiplier(), 2.5f) << "size 5 times 0.5, measured at start";
    // Hands the measured 2.5 to the ScaleMultiplier, so it comes before SetScale. The default
    // scale (2, 3) then becomes (2 * 2.5, 3 * 2.5) = (5, 7.5).
    camera.DispatchCameraMultiplier();
    On<Scalers::ScaleMultiplier>("Finger").SetScale(GameObject::Find("Finger"));
    EXPECT_THAT(GameObject::Find("Finger")->transform().localScale(), IsNear(Vector3{5, 7.5f, 0})) << "z scale 0";
}

TEST_F(MoversTest, TheStraightMoversArriveAndStopOnRequest) {
    auto& mover = On<Movers::MoverToPosition>("Finger");
    mover.SetTargetPosition({3, 4});
    mover.Move();
    // A little more than the 1 s duration, so that both the arrival and its event fall within it.
    _world.StepSeconds(1.1f);
    EXPECT_THAT(PositionOf("Finger"), IsNear(Vector3{3, 4, 0}));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"arrived"}));

    mover.SetTargetPosition({0, 4});
    mover.Move();
    // Half way through the move. The full second stepped after Kill would have been enough for it
    // to finish and add a second note.
    _world.StepSeconds(0.5f);
    mover.Kill();
    _world.StepSeconds(1);
    EXPECT_EQ(Notes().size(), 1u) << "a killed move does not complete";
    mover.ResetToDefault();
    EXPECT_THAT(PositionOf("Finger"), IsNear(Vector3{0, 0, 0}));

    auto& visualizer = On<Movers::MoverToTargetAsync>("Finger");
    visualizer.SetTargetPosition({2, 0});
    // An empty token brings no cancellation, so the task is expected to end by arriving.
    Engine::Async::Task<> arrived = visualizer.Visualize({});
    _world.StepSeconds(1.1f);
    EXPECT_TRUE(arrived.IsCompletedSuccessfully());
    EXPECT_THAT(PositionOf("Finger"), IsNear(Vector3{2, 0, 0}));

    visualizer.SetTargetPosition({2, 4});
    Engine::Async::CancellationTokenSource cancel;
    Engine::Async::Task<> stopped = visualizer.Visualize(cancel.token());
    _world.StepSeconds(0.5f);
    // The tween stops inside Cancel, so the position can be read straight away, with no step
    // between, and has to be the same a second later.
    cancel.Cancel();
    const Vector3 stoppedAt = PositionOf("Finger");
    _world.StepSeconds(1);
    EXPECT_THAT(PositionOf("Finger"), IsNear(stoppedAt)) << "stopped where it stood";
    // The move ran from y = 0 towards 4, so this shows that it was under way; a move that never
    // began would also have passed the check above.
    EXPECT_GT(stoppedAt.y, 0.5f);
    EXPECT_EQ(stopped.status(), Engine::Async::TaskStatus::Canceled);
}

TEST_F(MoversTest, TheDriftEndsWithEndAndWithItsObject) {
    auto& drift = On<Movers::RandomSpeedDirectionMovement>("Finger");
    // Comes before Begin, so that the drift has its speed of 2 from the first move.
    drift.GenerateRandomSpeed();
    EXPECT_FLOAT_EQ(drift.Speed(), 2);
    drift.Begin();
    EXPECT_GT(PositionOf("Finger").x, 1) << "moved at once";
    _world.StepSeconds(1);
    // From x = 1, a speed of 2 along (1, 0) for 1 s leads to 1 + 2 * 1 = 3. The tolerance takes up
    // the extra bit Begin moves at once.
    EXPECT_NEAR(PositionOf("Finger").x, 3, 0.1f);
    drift.End();
    const float stoppedAt = PositionOf("Finger").x;
    _world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PositionOf("Finger").x, stoppedAt);

    drift.Begin();
    drift.Begin();  // starts over: still one drift
    _world.StepSeconds(0.5f);
    // One drift covers 2 * 0.5 = 1 unit in this time; two running side by side would cover 2.
    EXPECT_NEAR(PositionOf("Finger").x, stoppedAt + 1, 0.1f);
    // Destroyed while the drift is running. The steps that follow give a drift that outlived its
    // object the chance to show up as a logged failure.
    Engine::World::Current().Destroy(GameObject::Find("Finger"));
    _world.StepSeconds(0.5f);
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Tutorial
