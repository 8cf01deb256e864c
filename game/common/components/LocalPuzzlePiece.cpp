/*
 * Reflects the piece through its PuzzlePiece base alone, since it adds no fields.
 */
#include "game/common/components/LocalPuzzlePiece.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void LocalPuzzlePiece::Reflect(Engine::TypeBuilder<LocalPuzzlePiece>& t) {
    t.Base<TaskBasedGameplayFramework::PuzzleGameplay::PuzzlePiece>();
}

}  // namespace Curova::Common
