/*
 * Plays sequences from JSON assets through the plain, offset and rect movers and compares the
 * positions after whole seconds, where each one-second move ends. The fixture writes three assets
 * that differ only in their loops and in being relative or not, so the same points give different
 * paths. A recorder notes each "moved" event, which shows whether a sequence completed, was cut
 * short or was started over.
 */
#include "gameplay/transform/SequencedMover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/SequenceData.h"
#include "gameplay/transform/SequencedOffsetMover.h"
#include "gameplay/transform/SequencedRectMover.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::PositionDisplacement {
namespace {

using Engine::Vector3;
using Strings = std::vector<std::string>;

// Sequences of the points (1, 0), (1, 1), (0, 1) over 3 s, linear: "path" plain, "offsets" relative.
class SequencedMoverTest : public Gameplay::Testing::SceneFixture {
protected:
    SequencedMoverTest() {
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        // The JSON is left without its closing brace, so that each asset below can add its own
        // keys before closing it.
        const std::string sequence =
            R"({"$type": "CoreFramework.TransformModule.Datas.SequenceData", "_duration": 3,
            "_vector3values": [[1, 0, 0], [1, 1, 0], [0, 1, 0]], "_easeType": "Linear")";
        _content.Write("path.asset.json", sequence + "}");
        _content.Write("offsets.asset.json", sequence + R"(, "_isRelative": true})");
        // Two Yoyo loops: the path is played once forwards and once backwards, 6 s in all.
        _content.Write("twice.asset.json", sequence + R"(, "_loopsCount": 2, "_loopingType": "Yoyo"})");
    }

    // An object "box" at `start` with the mover `type` on `data`, noting "moved".
    Engine::GameObject* LoadMover(const std::string& type, const std::string& data,
                                  const char* start = "[5, 5]") {
        // The recorder is listed first and the box last, so back() returns the box.
        return Load(R"({"objects": [)" + RecorderObject("moved") + R"(,
            {"id": "box", "name": "Box", "transform": {"position": )" +
                    start + R"(}, "components": [
              {"type": "CoreFramework.TransformModule.PositionDisplacement.)" +
                    type + R"(",
               "_sequenceData": ")" +
                    data + R"(", "_selfTransform": "#box",
               "_moved": [{"target": "#moved/Tests.Framework.Recorder", "method": "Note"}]}]}]})")
            .back();
    }
    // The local positions after each of `seconds` one-second spans, in frames of 0.05 s.
    std::vector<Vector3> Positions(const Engine::Transform& transform, int seconds) {
        std::vector<Vector3> positions;
        for (int i = 0; i < seconds; ++i) {
            // One second is 20 frames, and with three points over 3 s it is also the length of one
            // move, so each sample falls on the end of a move.
            _world.StepSeconds(1.f, 0.05f);
            positions.push_back(transform.localPosition());
        }
        return positions;
    }
};

// The points are taken as they stand: the box leaves (5, 5) for (1, 0) and does not add the two.
TEST_F(SequencedMoverTest, ThreeVectorsGiveThreeMovesOfASecondEach) {
    auto* box = LoadMover("SequencedMover", "path.asset.json");
    box->GetComponent<SequencedMover>()->Begin();
    EXPECT_EQ(Positions(box->transform(), 3), (std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(Notes(), Strings{"moved"});
}

// Each offset counts from the end of the previous move: (5, 5) + (1, 0) = (6, 5), then + (1, 1) =
// (7, 6), then + (0, 1) = (7, 7).
TEST_F(SequencedMoverTest, ARelativeSequenceMovesByOffsets) {
    auto* box = LoadMover("SequencedMover", "offsets.asset.json");
    box->GetComponent<SequencedMover>()->Begin();
    EXPECT_EQ(Positions(box->transform(), 3), (std::vector<Vector3>{{6, 5, 0}, {7, 6, 0}, {7, 7, 0}}));
}

// The asset is the plain one, without _isRelative, yet the path is that of the relative test: the
// offset mover does not go by the flag in the data.
TEST_F(SequencedMoverTest, AnOffsetMoverAlwaysMovesByOffsets) {
    auto* box = LoadMover("SequencedOffsetMover", "path.asset.json");
    box->GetComponent<SequencedOffsetMover>()->Begin();
    EXPECT_EQ(Positions(box->transform(), 3), (std::vector<Vector3>{{6, 5, 0}, {7, 6, 0}, {7, 7, 0}}));
    EXPECT_EQ(Notes(), Strings{"moved"});
}

// After 3 s the first loop has reached (0, 1) with no event yet. The second goes back through (1,
// 1) and (1, 0) to the start at (5, 5), and only then is "moved" noted, once for both loops.
TEST_F(SequencedMoverTest, TheLoopsOfTheDataPlayBeforeTheEvent) {
    auto* box = LoadMover("SequencedMover", "twice.asset.json");
    box->GetComponent<SequencedMover>()->Begin();
    _world.StepSeconds(3.f, 0.05f);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(Positions(box->transform(), 3), (std::vector<Vector3>{{1, 1, 0}, {1, 0, 0}, {5, 5, 0}}))
        << "the second loop plays backwards";
    EXPECT_EQ(Notes(), Strings{"moved"});
}

// From (6.5, 5.5) the offsets give (7.5, 5.5), (8.5, 6.5) and (8.5, 7.5). Two calls of Begin leave
// a single note, because only the second sequence completes.
TEST_F(SequencedMoverTest, BeginDuringASequenceStartsOverWithoutTheEvent) {
    auto* box = LoadMover("SequencedMover", "offsets.asset.json");
    auto* mover = box->GetComponent<SequencedMover>();
    mover->Begin();
    _world.StepSeconds(1.5f, 0.05f);  // half way through the second move, at (6.5, 5.5)
    mover->Begin();
    EXPECT_EQ(Positions(box->transform(), 3),
              (std::vector<Vector3>{{7.5f, 5.5f, 0}, {8.5f, 6.5f, 0}, {8.5f, 7.5f, 0}}))
        << "the new sequence starts from where the object stood";
    EXPECT_EQ(Notes(), Strings{"moved"}) << "the killed sequence raises nothing";
}

// Stops the sequence in two ways and steps 3 s after each, the length of a full sequence, to show
// that nothing moves any more. Neither way raises the event.
TEST_F(SequencedMoverTest, EndStopsAndResetGoesBackToTheStart) {
    auto* box = LoadMover("SequencedMover", "path.asset.json");
    auto* mover = box->GetComponent<SequencedMover>();
    mover->Begin();
    _world.StepSeconds(1.5f, 0.05f);
    mover->End();
    const Vector3 stopped = box->transform().localPosition();
    _world.StepSeconds(3.f, 0.05f);
    EXPECT_EQ(box->transform().localPosition(), stopped);
    // This run begins where End left the box, yet the reset goes to (5, 5): the position from when
    // the component woke counts, not that of the latest Begin.
    mover->Begin();
    _world.StepSeconds(0.5f, 0.05f);
    mover->ResetToDefault();
    EXPECT_EQ(box->transform().localPosition(), Vector3(5, 5, 0));
    _world.StepSeconds(3.f, 0.05f);
    EXPECT_EQ(box->transform().localPosition(), Vector3(5, 5, 0));
    EXPECT_TRUE(Notes().empty());
}

// The mover woke with the plain path, whose first move would end at (1, 0); ending at (6, 5) shows
// that the relative data has replaced it.
TEST_F(SequencedMoverTest, NewDataTakesEffectAtTheNextBegin) {
    auto* box = LoadMover("SequencedMover", "path.asset.json");
    auto* mover = box->GetComponent<SequencedMover>();
    std::string error;
    // Load is told the wanted type through typeid, and its result is cast down to that same type.
    auto* offsets = static_cast<Datas::SequenceData*>(
        Engine::Assets::Current().Load("offsets.asset.json", typeid(Datas::SequenceData), error));
    mover->ChangeSequenceData(offsets);
    mover->Begin();
    EXPECT_EQ(Positions(box->transform(), 1), (std::vector<Vector3>{{6, 5, 0}}));
}

// The data is relative, but the rect mover takes the points as absolute anchored positions, so the
// first move ends at (1, 0) and not at (6, 5).
TEST_F(SequencedMoverTest, ARectMoverMovesTheAnchoredPosition) {
    const auto roots = Load(R"({"objects": [)" + RecorderObject("moved") + R"(,
        {"id": "panel", "name": "Panel", "rect": {"anchoredPosition": [5, 5]}, "components": [
          {"type": "CoreFramework.TransformModule.PositionDisplacement.SequencedRectMover",
           "_sequenceData": "offsets.asset.json", "_selfTransform": "#panel",
           "_moved": [{"target": "#moved/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
    // The cast is unchecked and relies on the panel being declared with "rect", which gives it a
    // RectTransform.
    auto& panel = static_cast<Engine::RectTransform&>(roots.back()->transform());
    auto* mover = roots.back()->GetComponent<SequencedRectMover>();
    mover->Begin();
    std::vector<Engine::Vector2> anchored;
    // Positions() reads the local position, so the anchored one is sampled here in the same
    // one-second spans.
    for (int i = 0; i < 3; ++i) {
        _world.StepSeconds(1.f, 0.05f);
        anchored.push_back(panel.anchoredPosition());
    }
    EXPECT_EQ(anchored, (std::vector<Engine::Vector2>{{1, 0}, {1, 1}, {0, 1}})) << "never relative";
    EXPECT_EQ(Notes(), Strings{"moved"});
    // The reset must restore the anchored position as well, back to the (5, 5) the panel was
    // loaded with.
    mover->ResetToDefault();
    EXPECT_EQ(panel.anchoredPosition(), Engine::Vector2(5, 5));
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement
