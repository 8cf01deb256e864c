/*
 * Checks the drift and the wrap-around of one boat that carries both components, first apart and
 * then together. The fixture writes the data assets, loads the scene from JSON and steps the world
 * by a fixed frame time, so the expected distances can be worked out by hand. The repeater's event
 * is wired to a recorder, whose notes count the wraps. Neither loop runs until a test calls Begin.
 */
#include "gameplay/transform/DirectionMover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/MovementData.h"
#include "gameplay/transform/ObjectPositionRepeater.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::PositionDisplacement {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;

// A boat drifting along its own x axis at 5 units per second, in frames of 0.02 s, which wraps
// around beyond 5 on x (world positions) and notes "wrapped".
class DirectionMoverTest : public Gameplay::Testing::SceneFixture {
protected:
    // At the speed of 5, one frame moves the boat 5 * 0.02 = 0.1 units, the step expected below.
    static constexpr float kFrame = 0.02f;

    DirectionMoverTest() {
        // Comes before Load, because the scene and the assets name these types as strings.
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        // Sets no fields, so the tests rely on the defaults of the data type: a speed of 5 along
        // x.
        _content.Write(
            "drift.asset.json",
            R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.MovementData"})");
        // The 0 for y turns wrapping off on that axis, which one of the cases below depends on.
        _content.Write(
            "wrap.asset.json",
            R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.RepeatPositionData",
            "_maxAxisDistance": [5, 0]})");
        const auto roots = Load(R"({"objects": [)" + RecorderObject("wrapped") + R"(,
            {"id": "boat", "name": "Boat", "components": [
              {"type": "CoreFramework.TransformModule.PositionDisplacement.DirectionMover", "_movementData": "drift.asset.json"},
              {"type": "CoreFramework.TransformModule.PositionDisplacement.ObjectPositionRepeater", "_transform": "#boat",
               "_repeatPositionData": "wrap.asset.json",
               "_onReplacedEvent": [{"target": "#wrapped/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
        // The boat is the last object in the JSON, after the recorder; anything added behind it
        // would break this lookup.
        _boat = roots.back();
        _mover = _boat->GetComponent<DirectionMover>();
        _repeater = _boat->GetComponent<ObjectPositionRepeater>();
        _world.Step(kFrame);
    }

    // How far the boat moves in one frame, measured over a few frames.
    Vector3 StepPerFrame() {
        // One frame passes before the first reading, so what Begin or End does in its own frame
        // stays out of the average.
        _world.Step(kFrame);
        const Vector3 before = _boat->transform().position();
        _world.StepFrames(5, kFrame);
        return (_boat->transform().position() - before) / 5.f;
    }

    Engine::GameObject* _boat = nullptr;
    DirectionMover* _mover = nullptr;
    ObjectPositionRepeater* _repeater = nullptr;
};

TEST_F(DirectionMoverTest, DriftsAlongItsOwnAxesAtItsSpeed) {
    _mover->Begin();
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0.1f, 0, 0)));
    _mover->End();
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0, 0, 0)));

    // A quarter turn about z carries the object's x axis onto the world's y axis, so the same 0.1
    // step now shows up in y.
    _boat->transform().SetEulerAngles({0, 0, 90});
    _mover->Begin();
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0, 0.1f, 0))) << "its own x axis points up now";
}

TEST_F(DirectionMoverTest, ASecondBeginKeepsOneDrift) {
    _mover->Begin();
    _mover->Begin();
    // Two loops running side by side would give 0.2 here.
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0.1f, 0, 0))) << "not twice as fast";
    _mover->End();
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0, 0, 0))) << "End stops the only drift";
}

TEST_F(DirectionMoverTest, TheCurrentSpeedOfTheDataCounts) {
    std::string error;
    // Relies on Load returning the same instance the mover refers to; with a separate copy the
    // change of speed would not reach the drift.
    auto* data = static_cast<Datas::MovementData*>(
        Engine::Assets::Current().Load("drift.asset.json", typeid(Datas::MovementData), error));
    _mover->Begin();
    // Made after Begin, to show that a running drift picks the new speed up: 10 * 0.02 = 0.2 per
    // frame.
    data->ChangeSpeed(10);
    EXPECT_THAT(StepPerFrame(), IsNear(Vector3(0.2f, 0, 0)));
    EXPECT_EQ(data->DefaultSpeed(), 5);
}

TEST_F(DirectionMoverTest, ADestroyedDriftStops) {
    _mover->Begin();
    // Destroys only the component, so the boat remains and its position can still be read.
    _world.world().Destroy(_mover);
    _world.Step(kFrame);
    // Taken a frame after the destruction, so the exact comparison covers only the frames that
    // follow.
    const Vector3 stopped = _boat->transform().position();
    _world.StepFrames(5, kFrame);
    EXPECT_EQ(_boat->transform().position(), stopped);
}

// A wrap shifts the axis by twice its distance, here 10: 5.2 becomes -4.8 and -6 becomes 4. The
// comparison is strict, so exactly 5 stays.
TEST_F(DirectionMoverTest, TheRepeaterWrapsAnAxisBeyondItsDistance) {
    struct Case {
        const char* name;
        Vector3 from, to;
        bool wrapped;
    } cases[] = {
        {"beyond the right edge", {5.2f, 1, 0}, {-4.8f, 1, 0}, true},
        {"beyond the left edge", {-6, 3, 0}, {4, 3, 0}, true},
        {"on the edge stays", {5, 7, 0}, {5, 7, 0}, false},
        {"y never wraps (distance 0)", {1, 100, 0}, {1, 100, 0}, false},
        {"z is dropped on a wrap", {5.5f, 0, 2}, {-4.5f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The notes are shared by all cases, so a wrap from an earlier case would otherwise be
        // counted again.
        Notes().clear();
        _boat->transform().SetPosition(c.from);
        // Called directly, with neither loop running, so a case checks a single wrap without any
        // drift mixed in.
        _repeater->UpdateAxisPosition();
        EXPECT_THAT(_boat->transform().position(), IsNear(c.to));
        EXPECT_EQ(Notes().size(), c.wrapped ? 1u : 0u);
    }
}

TEST_F(DirectionMoverTest, ADriftingBoatComesBackRoundEachFrameOfTheLoop) {
    // Starts one step short of the edge, so the boat crosses 5 within the five frames, lands near
    // -5 and drifts on to about -4.6. It is then far from either edge, hence exactly one note.
    _boat->transform().SetPosition({4.9f, 0, 0});
    _repeater->Begin();
    _mover->Begin();
    _world.StepFrames(5, kFrame);
    EXPECT_LT(_boat->transform().position().x, -4.f);
    EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(DirectionMoverTest, ASecondBeginKeepsOneRepeatLoop) {
    _repeater->Begin();
    _repeater->Begin();
    _repeater->End();
    // Lies beyond the edge, so a loop that had survived End would move it to -4 and leave a note.
    _boat->transform().SetPosition({6, 0, 0});
    _world.StepFrames(3, kFrame);
    EXPECT_EQ(_boat->transform().position(), Vector3(6, 0, 0)) << "End stopped the only loop";
    EXPECT_TRUE(Notes().empty());
}

TEST_F(DirectionMoverTest, WithoutDataNothingStarts) {
    auto* bare = Engine::GameObject::Create("Bare");
    // Added in code rather than loaded from JSON, so the references of both components stay unset.
    auto* mover = bare->AddComponent<DirectionMover>();
    auto* repeater = bare->AddComponent<ObjectPositionRepeater>();
    // Must exist before the Begin calls for their errors to be counted.
    Engine::Testing::LogCapture log;
    mover->Begin();
    repeater->Begin();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[DirectionMover] No movement data"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ObjectPositionRepeater] No transform to repeat"), 1);
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement
