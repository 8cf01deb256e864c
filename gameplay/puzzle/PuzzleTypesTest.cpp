/*
 * Checks the puzzle types from the content side: objects and assets are written as JSON, loaded by
 * their registered names, then stepped or played. One test loads the listed components and several
 * data assets and reads values back. The other supplies incomplete templates on purpose and checks
 * that each gap costs one error line while the remaining piece still works.
 */
#include "gameplay/puzzle/PuzzleTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "gameplay/puzzle/Detail/PuzzleTestScene.h"
#include "gameplay/puzzle/PuzzleCollectionData.h"
#include "gameplay/puzzle/PuzzleGameplayData.h"
#include "gameplay/puzzle/PuzzleGameplaySpritesData.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

using Detail::Scene::kPuzzle;

// The names stand without their prefix, which the test adds as kPuzzle. The array's size also
// feeds the expected component count, so a new name needs no other change.
const char* const kComponents[] = {
    "PuzzleVisualizationGameplayPieces",
    "PuzzleGameplayCellGenerator",
    "PuzzlePiece",
    "PuzzlePiecesPositionComparer",
    "PuzzleSpritePieceConfigurator",
    "PuzzleSpritePieceColliderConfigurator",
};

using PuzzleTypesTest = Detail::PuzzleTestScene;

TEST_F(PuzzleTypesTest, EveryComponentAndDataAssetLoadsFromContentByItsName) {
    RegisterPuzzleTypes(Engine::TypeRegistry::Instance());  // again: harmless
    std::string components;
    // The comma goes in front of each entry but the first, since JSON allows none after the last.
    for (const char* name : kComponents)
        components += std::string(components.empty() ? "" : ",") + R"({"type": ")" + kPuzzle + name + "\"}";
    const auto roots = Load(R"({"objects": [{"name": "Everything", "components": [)" + components + "]}]}");
    // The components run with no references set, so the zero failure count below covers running as
    // well as loading.
    _world.StepFrames(2);
    EXPECT_EQ(roots[0]->components().size(), std::size(kComponents) + 1);  // and the transform
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();

    auto* puzzles = Engine::Assets::Current().Load<Data::PuzzleCollectionData>("puzzles.asset.json");
    ASSERT_NE(puzzles, nullptr);
    ASSERT_EQ(puzzles->PuzzleItems().size(), 2u);
    EXPECT_EQ(puzzles->PuzzleItems()[1].Identifiers()[1].SelectedIdentifiers(), std::vector<int>{12});
    const auto pieces = puzzles->GetPieceByPuzzleItem(puzzles->PuzzleItems()[0]);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2]->IdentifiersData().SelectedId(), 4);
    auto* sprites = Engine::Assets::Current().Load<Data::PuzzleGameplaySpritesData>("sprites.asset.json");
    ASSERT_NE(sprites, nullptr);
    EXPECT_NE(sprites->SpriteSource(), nullptr);
    // MinX is a fraction of the picture's width: this part begins two thirds of the way across.
    EXPECT_FLOAT_EQ(sprites->PuzzleSpriteCoordinateValues()[2].MinX(), 0.6666667f);
    EXPECT_EQ(Engine::Assets::Current().Load<Data::PuzzleGameplayData>("twins-data.asset.json")->SelectedPuzzleIndex(), 1);
}

// The cell file offers only mask 1, the piece file masks 1 and 2, and Piece2 is a bare object. So
// part 0 gets a cell and a piece, part 1 a piece without its components, and part 2 neither.
TEST_F(PuzzleTypesTest, APartWithoutTemplatesAndAPieceWithoutItsComponentsAreNamedAndSkipped) {
    Write("prefabs/Piece2.prefab.json", R"({"objects": [{"name": "Lump"}]})");
    Write("cells.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleObjectsData", "_puzzleIdentifierObjects": [
        {"_identifiersData": {"_selectedIdentifiers": [1], "_selectedIdMask": 1}, "_puzzleTemplate": "prefabs/Cell1.prefab.json"}]})");
    Write("pieces.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleObjectsData", "_puzzleIdentifierObjects": [
        {"_identifiersData": {"_selectedIdentifiers": [1], "_selectedIdMask": 1}, "_puzzleTemplate": "prefabs/Piece1.prefab.json"},
        {"_identifiersData": {"_selectedIdentifiers": [2], "_selectedIdMask": 2}, "_puzzleTemplate": "prefabs/Piece2.prefab.json"}]})");
    Play({"strips"});
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "Part 1 matches no template of 'cells.asset.json'"), 1) << _log.Dump();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "Part 2 matches no template of 'cells.asset.json'"), 1) << _log.Dump();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "Part 2 of puzzle 0 in 'puzzles.asset.json' matches no piece template"), 1) << _log.Dump();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "'Lump' lacks TaskActionInvoker IPuzzlePiece TaskActionVisualizer"), 1)
        << _log.Dump();
    // Two missing cells, one missing piece template and one incomplete piece make four, so nothing
    // was reported twice.
    EXPECT_EQ(_log.failureCount(), 4) << _log.Dump();
    // Destruction takes effect at the end of a frame, so the rejected piece can still be found
    // until the world has stepped.
    _world.Step();
    EXPECT_EQ(Engine::GameObject::Find("Lump"), nullptr) << "the incomplete piece is not kept";
    EXPECT_NO_THROW(Find("Piece1"));
    DragPiece("Piece1", PositionOf("Cell1"));
    EXPECT_EQ(Notes(), std::vector<std::string>{"Piece1 right"}) << "what was built plays";
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
