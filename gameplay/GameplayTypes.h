#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Gameplay {

// Registers every class of the gameplay framework that content names: one call per module
// library (tasks, puzzles, hints, spawners, transform, rendering, physics, tap, drag, audio).
void RegisterGameplayTypes(Engine::TypeRegistry& registry);

}  // namespace Gameplay
