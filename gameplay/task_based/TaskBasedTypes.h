#pragma once

namespace Engine {
class TypeRegistry;
}

namespace TaskBasedGameplayFramework {

// Registers every class of the task-based gameplay module that content names.
void RegisterTaskBasedTypes(Engine::TypeRegistry& registry);

}  // namespace TaskBasedGameplayFramework
