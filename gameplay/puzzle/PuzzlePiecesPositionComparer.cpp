/*
 * Decides whether a cell accepts a piece and remembers taken cells by position alone. The distance
 * test also writes: a true result adds a record, which the caller gives back with FreePosition if
 * the piece does not stay.
 */
#include "gameplay/puzzle/PuzzlePiecesPositionComparer.h"

#include <algorithm>

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

// Exact equality works because taking and freeing pass the position of the same cell, not that of
// the dragged piece.
bool SamePosition(Engine::Vector2 a, Engine::Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void PuzzlePiecesPositionComparer::Reflect(Engine::TypeBuilder<PuzzlePiecesPositionComparer>& t) {
    t.Base<IPuzzleTargetPositionComparer>()
        .Field("_withBusyPosition", &PuzzlePiecesPositionComparer::_withBusyPosition)
        .Method("Dispose", &PuzzlePiecesPositionComparer::Dispose);
}

bool PuzzlePiecesPositionComparer::ComparerPositions(Engine::Vector2 current, Engine::Vector2 target, float maxDistance) {
    // The negated <= also refuses a NaN distance, which a plain > would let through.
    if (!(Engine::Vector2::Distance(current, target) <= maxDistance) || IsPositionBusy(target)) return false;
    _busyPositions.push_back(target);
    return true;
}

void PuzzlePiecesPositionComparer::FreePosition(Engine::Vector2 target) {
    const auto latest = std::ranges::find_if(_busyPositions.rbegin(), _busyPositions.rend(),
                                             [target](Engine::Vector2 busy) { return SamePosition(busy, target); });
    // The base() of a reverse iterator lies one past its element, so next() comes first. With
    // records A, B, A, freeing A erases the last one.
    if (latest != _busyPositions.rend()) _busyPositions.erase(std::next(latest).base());
}

bool PuzzlePiecesPositionComparer::IsPositionBusy(Engine::Vector2 target) const {
    return _withBusyPosition &&
           std::ranges::any_of(_busyPositions, [target](Engine::Vector2 busy) { return SamePosition(busy, target); });
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
