#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "gameplay/puzzle/IPuzzleTargetPositionComparer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// A cell takes a piece released at most maxDistance from it (inclusive) unless, with
// _withBusyPosition on, a piece took it already. Every cell taken is recorded (also with
// _withBusyPosition off) until FreePosition frees it or Dispose frees them all.
class PuzzlePiecesPositionComparer : public Engine::Behaviour, public IPuzzleTargetPositionComparer {
public:
    static void Reflect(Engine::TypeBuilder<PuzzlePiecesPositionComparer>& t);

    bool ComparerPositions(Engine::Vector2 current, Engine::Vector2 target, float maxDistance) override;
    // Removes one record of `target` (the latest), if any.
    void FreePosition(Engine::Vector2 target) override;
    // False with _withBusyPosition off; otherwise whether a record equals `target` exactly.
    bool IsPositionBusy(Engine::Vector2 target) const;
    const std::vector<Engine::Vector2>& GetBusyPositions() const { return _busyPositions; }
    void Dispose() override { _busyPositions.clear(); }

private:
    bool _withBusyPosition = false;
    std::vector<Engine::Vector2> _busyPositions;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
