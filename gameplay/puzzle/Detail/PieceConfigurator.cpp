/*
 * Deals out crop entries to puzzle pieces in the order in which they are configured. A running
 * count picks the entry, and Dispose sets it back to zero so that the next puzzle starts again at
 * the first entry.
 */
#include "gameplay/puzzle/Detail/PieceConfigurator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail {

void PieceConfigurator::Reflect(Engine::TypeBuilder<PieceConfigurator>& t) {
    t.Field("_puzzleGameplaySpritesData", &PieceConfigurator::_puzzleGameplaySpritesData)
        .Method("Dispose", &PieceConfigurator::Dispose);
}

const Data::PuzzleSpritesCoordinateValues* PieceConfigurator::NextCropValues(const Engine::GameObject& piece) {
    // Taken before the checks, so a piece that fails still uses up its number and the pieces after
    // it keep their own entries.
    const int current = _currentIndex++;
    if (!_puzzleGameplaySpritesData) {
        Engine::Log::Error(std::string(LogTag()) + " No puzzle sprites data to configure '" + piece.name() + "'", this);
        return nullptr;
    }
    const auto& values = _puzzleGameplaySpritesData->PuzzleSpriteCoordinateValues();
    // The count starts at 0: with three entries, pieces 0 to 2 pass and the fourth piece, number
    // 3, is reported.
    if (current >= static_cast<int>(values.size())) {
        Engine::Log::Error(std::string(LogTag()) + " '" + _puzzleGameplaySpritesData->name() +
                               "' has no crop values for piece " + std::to_string(current) + " ('" + piece.name() + "')",
                           this);
        return nullptr;
    }
    return &values[static_cast<std::size_t>(current)];
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail
