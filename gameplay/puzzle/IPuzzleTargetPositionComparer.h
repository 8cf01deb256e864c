#pragma once

#include "engine/async/IDisposable.h"
#include "engine/math/Vector2.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Decides whether a piece released at `current` takes the cell at `target`, and remembers the
// cells taken. Dispose frees them all.
class IPuzzleTargetPositionComparer : public Engine::Async::IDisposable {
public:
    virtual bool ComparerPositions(Engine::Vector2 current, Engine::Vector2 target, float maxDistance) = 0;
    // Frees the cell at `target` once (a piece left it again).
    virtual void FreePosition(Engine::Vector2 target) = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
