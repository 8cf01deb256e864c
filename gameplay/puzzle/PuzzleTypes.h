#pragma once

namespace Engine {
class TypeRegistry;
}

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Registers the puzzle module's data, channel and components under their qualified names
// ("TaskBasedGameplayFramework.PuzzleGameplay.PuzzlePiece", "...PuzzleGameplay.Data.PuzzleItem").
void RegisterPuzzleTypes(Engine::TypeRegistry& registry);

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
