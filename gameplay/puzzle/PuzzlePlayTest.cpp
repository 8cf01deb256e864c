/*
 * Plays whole puzzles through the scene fixture, from the release of a piece to the verdict that
 * comes back to it. Play starts the named tasks, DragPiece releases a piece at a point, and Notes
 * gives the reported outcomes in order. Positions show where a piece ended up, and BusyPositions
 * shows what the comparer recorded. Where Play gets a second argument, it decides whether a taken
 * cell refuses further pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/signals/Bus.h"
#include "gameplay/puzzle/Detail/PuzzleTestScene.h"
#include "gameplay/puzzle/PuzzleCollectionData.h"
#include "gameplay/task_based/TBGChannel.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

using Engine::Vector2;
using Strings = std::vector<std::string>;

using PuzzlePlayTest = Detail::PuzzleTestScene;

TEST_F(PuzzlePlayTest, BuildsTheCellsAndOnePiecePerPart) {
    Play({"strips"});
    for (const char* cell : {"Cell1", "Cell2", "Cell3"}) EXPECT_NO_THROW(Find(cell)) << cell;
    EXPECT_EQ(PositionOf("Cell2"), Vector2(0, 0));
    EXPECT_EQ(PositionOf("Piece1"), Vector2(3, -3));
    EXPECT_EQ(PositionOf("Piece3"), Vector2(6, -3));
    // Twin1 belongs to the other puzzle, so its absence shows that only the selected one was
    // built.
    EXPECT_EQ(Engine::GameObject::Find("Twin1"), nullptr);
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(PuzzlePlayTest, PiecesGoOntoTheirCellsInTurnAndTheLastCompletesTheQueue) {
    using CoreModule::SignalChannels::TBGChannel;
    auto& queueCompleted =
        Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TBGChannel>().GetSignal<TBGChannel::TaskActionQueueCompleted>();
    int completions = 0;
    // The listener writes to a local through a reference, so this same object is removed from the
    // signal at the end of the test; left there, it could write to a variable that is gone.
    const auto countCompletion = Engine::Listener<>::Of([&completions] { ++completions; });
    queueCompleted.AddListener(countCompletion);
    Play({"strips"});
    const Vector2 start2 = PositionOf("Piece2");

    // The piece lies right on its own cell, so the comparer accepts it. The refusal comes from the
    // task, which expects Piece1 first.
    DragPiece("Piece2", PositionOf("Cell2"));
    EXPECT_EQ(Notes(), (Strings{"Piece2 wrong"})) << "out of turn";
    EXPECT_EQ(PositionOf("Piece2"), start2);
    EXPECT_TRUE(BusyPositions().empty()) << "the wrong piece freed its cell";

    // Released beside the cell on purpose, so that the equality below proves the piece was moved
    // onto it.
    DragPiece("Piece1", {-0.9f, 0.1f});
    EXPECT_EQ(Notes(), (Strings{"Piece2 wrong", "Piece1 right"}));
    EXPECT_EQ(PositionOf("Piece1"), PositionOf("Cell1")) << "snapped onto its cell";

    // Cell2 is at (0, 0) and 1.25 has an exact binary value, so the inclusive limit is met without
    // rounding.
    DragPiece("Piece2", {0, 1.25f});
    EXPECT_EQ(Notes().back(), "Piece2 right") << "exactly the greatest distance, on the cell it was refused before";
    EXPECT_EQ(PositionOf("Piece2"), Vector2(0, 0));

    const Vector2 start3 = PositionOf("Piece3");
    // Cell2 is about 1.64 away, beyond the reach of 1.25. As no cell accepts the piece, it returns
    // by itself, without a verdict.
    DragPiece("Piece3", {1, 1.3f});
    EXPECT_EQ(Notes().size(), 3u) << "too far: no action";
    EXPECT_EQ(PositionOf("Piece3"), start3);

    EXPECT_EQ(completions, 0);
    DragPiece("Piece3", PositionOf("Cell3"));
    EXPECT_EQ(completions, 1) << "the last piece completes the task queue";
    EXPECT_EQ(Notes(), (Strings{"Piece2 wrong", "Piece1 right", "Piece2 right", "Piece3 right", "log queue completed"}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
    queueCompleted.RemoveListener(countCompletion);
}

TEST_F(PuzzlePlayTest, WithBusyCellsASecondPieceOfAKindTakesTheNextFreeCellInReach) {
    Play({"twins"}, true);
    DragPiece("Twin1", PositionOf("TwinCell1"));
    // TwinCell1 is at distance 0 but already recorded, so the piece's search goes on to TwinCell2,
    // which is within reach.
    DragPiece("Twin2", PositionOf("TwinCell1"));
    EXPECT_EQ(Notes(), (Strings{"Twin1 right", "Twin2 right", "log queue completed"}));
    EXPECT_EQ(PositionOf("Twin1"), PositionOf("TwinCell1"));
    EXPECT_EQ(PositionOf("Twin2"), PositionOf("TwinCell2"));
}

TEST_F(PuzzlePlayTest, WithBusyCellsAndNoFreeCellInReachAPieceGoesBack) {
    Play({"twins"}, true);
    DragPiece("Twin1", PositionOf("TwinCell1"));
    const Vector2 start = PositionOf("Twin2");
    DragPiece("Twin2", {-1.5f, 3});  // TwinCell1 is taken, TwinCell2 1.7 away
    EXPECT_EQ(Notes(), (Strings{"Twin1 right"}));
    // The piece went back through the end of CheckCurrentCell, not through a wrong verdict, which
    // would have left a note.
    EXPECT_EQ(PositionOf("Twin2"), start);
}

TEST_F(PuzzlePlayTest, WithoutBusyCellsTwoPiecesSettleOnOneCell) {
    Play({"twins"}, false);
    DragPiece("Twin1", PositionOf("TwinCell1"));
    // Without the busy check the first cell in reach accepts again, so the search never gets as
    // far as TwinCell2.
    DragPiece("Twin2", PositionOf("TwinCell1"));
    EXPECT_EQ(Notes(), (Strings{"Twin1 right", "Twin2 right", "log queue completed"}));
    EXPECT_EQ(PositionOf("Twin2"), PositionOf("TwinCell1"));
    EXPECT_EQ(BusyPositions().size(), 2u) << "recorded all the same";
}

TEST_F(PuzzlePlayTest, TheNextTaskBuildsTheNextPuzzleOnceTheFirstIsGone) {
    Play({"strips", "twins"});
    for (const char* piece : {"Piece1", "Piece2", "Piece3"}) {
        // Character 5 of the piece's name is its digit, so "Piece2" gives "Cell2".
        const std::string cell = std::string("Cell") + piece[5];
        DragPiece(piece, PositionOf(cell));
    }
    // There is no completion note yet, because the twins task is still waiting in the queue.
    EXPECT_EQ(Notes(), (Strings{"Piece1 right", "Piece2 right", "Piece3 right"}));
    // A world step passes before the old objects are looked up, so their removal is checked after
    // it and not straight after the last drag.
    _world.Step();
    EXPECT_EQ(Engine::GameObject::Find("Piece1"), nullptr) << "the pieces were disposed";
    EXPECT_EQ(Engine::GameObject::Find("Cell1"), nullptr) << "and the cells";
    EXPECT_TRUE(BusyPositions().empty());
    EXPECT_EQ(PositionOf("Twin1"), Vector2(-4, 3));
    // The twins go in the opposite order to the other tests, and the queue still completes.
    DragPiece("Twin2", PositionOf("TwinCell2"));
    DragPiece("Twin1", PositionOf("TwinCell1"));
    EXPECT_EQ(Notes().back(), "log queue completed");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(PuzzlePlayTest, ASelectedIndexOutsideTheItemsIsIgnoredAndThePreviousSelectionBuilt) {
    WriteTask("beyond", 2, Detail::Scene::kTwins, "DefaultPurposeOrderModifier");
    auto* puzzles = Engine::Assets::Current().Load<Data::PuzzleCollectionData>("puzzles.asset.json");
    ASSERT_NE(puzzles, nullptr);
    // Selecting 1 first makes the outcome telling: a fallback to index 0 would differ from keeping
    // the previous selection. The -1 then tries the lower bound, and the task's 2 the upper one.
    puzzles->SetCurrentItemId(1);
    puzzles->SetCurrentItemId(-1);
    EXPECT_EQ(puzzles->CurrentSelectedItemId(), 1);
    Play({"beyond"});
    EXPECT_EQ(puzzles->CurrentSelectedItemId(), 1);
    EXPECT_NO_THROW(Find("Twin1")) << "puzzle 1 is built";
    EXPECT_EQ(Engine::GameObject::Find("Piece1"), nullptr);
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
