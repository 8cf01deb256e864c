/*
 * Drives a tracker through real frames and reads back, through a recorder, which positions it
 * raised. The fixture builds a scene whose tracker is wired to the "finger" recorder and puts a
 * finger down; each test then toggles tracking, steps the world and checks the notes. The expected
 * counts rest on one rule: starting raises once immediately, and each later raise comes at the end
 * of a frame.
 */
#include "gameplay/transform/FingerPositionTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::ScrollableObjects {
namespace {

using Strings = std::vector<std::string>;

// A tracker noting "finger" with each position it raises, and a finger down at (100, 200).
class FingerPositionTrackerTest : public Gameplay::Testing::SceneFixture {
protected:
    // Types are registered before the scene loads because its JSON names the tracker by type. The
    // tracker is last in the object list, hence roots.back(). One frame passes and the notes are
    // cleared, so tests begin with the finger down and an empty log.
    FingerPositionTrackerTest() {
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        const auto roots = Load(R"({"objects": [)" + RecorderObject("finger") + R"(,
            {"name": "Tracker", "components": [
              {"type": "CoreFramework.TransformModule.ScrollableObjects.FingerPositionTracker",
               "_positionDispatch": )" +
                                NoteCall("finger") + "}]}]}");
        _tracker = roots.back()->GetComponent<FingerPositionTracker>();
        Engine::InputInjector::BeginTouch(1, {100, 200});
        _world.Step();
        Notes().clear();
    }

    FingerPositionTracker* _tracker = nullptr;
};

TEST_F(FingerPositionTrackerTest, RaisesTheFingerPositionEveryFrameWhileTracking) {
    _tracker->ChangeTrackState(true);
    _world.Step();
    Engine::InputInjector::MoveTouch(1, {150, 250});
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"finger (100, 200)", "finger (100, 200)", "finger (150, 250)"}))
        << "at once, then at the end of every frame";

    Notes().clear();
    // Only the flag changes here; the waiting loop sees it when it resumes and leaves before
    // raising again.
    _tracker->ChangeTrackState(false);
    _world.StepFrames(3);
    EXPECT_TRUE(Notes().empty());
}

// The first call raises once and leaves the loop waiting, so the third call finds it still started
// and launches no other. One raise plus two frames makes 3; a second loop would make 6.
TEST_F(FingerPositionTrackerTest, TurningTrackingBackOnBeforeTheNextFrameKeepsTheSameLoop) {
    _tracker->ChangeTrackState(true);
    _tracker->ChangeTrackState(false);
    _tracker->ChangeTrackState(true);
    _world.StepFrames(2);
    EXPECT_EQ(Notes().size(), 3u) << "one raise per frame, not two";
}

TEST_F(FingerPositionTrackerTest, TrackingGoesOnWhileDisabled) {
    _tracker->ChangeTrackState(true);
    _tracker->SetEnabled(false);
    // Drops the raise made on starting, so the 2 notes come from frames stepped while disabled.
    Notes().clear();
    _world.StepFrames(2);
    EXPECT_EQ(Notes().size(), 2u);
}

TEST_F(FingerPositionTrackerTest, TrackingEndsWhenTheTrackerIsDestroyed) {
    _tracker->ChangeTrackState(true);
    _world.Step();
    Notes().clear();
    _world.world().Destroy(&_tracker->gameObject());
    _world.StepFrames(3);
    EXPECT_TRUE(Notes().empty()) << "nothing runs on a destroyed tracker";
}

}  // namespace
}  // namespace CoreFramework::TransformModule::ScrollableObjects
