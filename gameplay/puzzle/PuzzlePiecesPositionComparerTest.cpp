/*
 * Tests the comparer alone, with bare coordinates in place of pieces and cells. LoadComparer
 * creates the component from JSON, so the reflected name _withBusyPosition is exercised as well.
 * Each load makes a new component with its own records, which lets several cases share one world.
 */
#include "gameplay/puzzle/PuzzlePiecesPositionComparer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/puzzle/PuzzleTypes.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

using Engine::Vector2;
using Positions = std::vector<Vector2>;

PuzzlePiecesPositionComparer& LoadComparer(Engine::Testing::TestWorld& world, bool withBusyPosition) {
    // Registration comes before loading so that the type named in the JSON is known. It runs on
    // each call, so registering the same types again has to be harmless.
    RegisterPuzzleTypes(Engine::TypeRegistry::Instance());
    const auto roots = world.LoadObjects(std::string(R"({"objects": [{"components": [
        {"type": "TaskBasedGameplayFramework.PuzzleGameplay.PuzzlePiecesPositionComparer", "_withBusyPosition": )") +
                                         (withBusyPosition ? "true" : "false") + "}]}]}");
    return *roots[0]->GetComponent<PuzzlePiecesPositionComparer>();
}

TEST(PuzzlePiecesPositionComparer, TakesACellWithinTheDistanceInclusiveAndRecordsIt) {
    Engine::Testing::TestWorld world;
    struct Case {
        const char* name;
        bool withBusyPosition;
        Vector2 current;
        bool taken;
    } cases[] = {
        {"on the cell", true, {1, 2}, true},
        {"exactly the distance away", true, {1, 2.5f}, true},
        {"a little farther", true, {1, 2.5001f}, false},
        {"diagonally within", false, {1.3f, 2.3f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& comparer = LoadComparer(world, c.withBusyPosition);
        EXPECT_EQ(comparer.ComparerPositions(c.current, {1, 2}, 0.5f), c.taken);
        // The record is the cell {1, 2} even when the piece was released beside it, and a refusal
        // leaves none.
        EXPECT_EQ(comparer.GetBusyPositions(), c.taken ? Positions({{1, 2}}) : Positions());
    }
}

TEST(PuzzlePiecesPositionComparer, ABusyCellRefusesOnlyWithBusyPositionsOnUntilItIsFreed) {
    Engine::Testing::TestWorld world;
    auto& busy = LoadComparer(world, true);
    EXPECT_TRUE(busy.ComparerPositions({0, 0}, {1, 0}, 2));
    EXPECT_TRUE(busy.IsPositionBusy({1, 0}));
    EXPECT_FALSE(busy.IsPositionBusy({1, 0.0001f})) << "only an equal position";
    // The distance is 0 here, so only the record from the first take can cause the refusal.
    EXPECT_FALSE(busy.ComparerPositions({1, 0}, {1, 0}, 2));
    busy.FreePosition({1, 0});
    EXPECT_TRUE(busy.ComparerPositions({1, 0}, {1, 0}, 2));
    busy.FreePosition({5, 5});  // nothing there: nothing changes
    // One record remains: the refused try added none, and the retake replaced the one that was
    // freed.
    EXPECT_EQ(busy.GetBusyPositions(), (Positions{{1, 0}}));
    busy.Dispose();
    EXPECT_TRUE(busy.GetBusyPositions().empty());

    auto& free = LoadComparer(world, false);
    EXPECT_TRUE(free.ComparerPositions({0, 0}, {1, 0}, 2));
    // The record exists, but with the switch off it is not consulted, so the next take adds an
    // equal second one.
    EXPECT_FALSE(free.IsPositionBusy({1, 0}));
    EXPECT_TRUE(free.ComparerPositions({0, 0}, {1, 0}, 2));
    free.FreePosition({1, 0});
    EXPECT_EQ(free.GetBusyPositions(), (Positions{{1, 0}})) << "one record freed of two";
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
