#pragma once

#include "engine/core/Transform.h"
#include "gameplay/puzzle/PuzzlePiece.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// A puzzle piece whose start is its local x and y (for pieces that wait in a moving holder); a
// piece judged wrong frees the cell it had taken and goes back there.
class LocalPuzzlePiece : public TaskBasedGameplayFramework::PuzzleGameplay::PuzzlePiece {
public:
    static void Reflect(Engine::TypeBuilder<LocalPuzzlePiece>& t);

protected:
    Engine::Vector2 TakeStartPosition() const override { return Engine::Vector2(transform().localPosition()); }
};

}  // namespace Curova::Common
