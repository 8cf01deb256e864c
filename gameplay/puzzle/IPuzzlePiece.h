#pragma once

#include <vector>

namespace Engine {
class Transform;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay {

class IPuzzleTargetPositionComparer;

// A piece told which comparer judges its drops and which cells it may go into (in order). Both
// may be null or empty; the piece keeps weak handles to them.
class IPuzzlePiece {
public:
    virtual ~IPuzzlePiece() = default;
    virtual void ConfigurePuzzlePiece(IPuzzleTargetPositionComparer* comparer, std::vector<Engine::Transform*> targets) = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
