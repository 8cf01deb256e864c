#include "gameplay/GameplayTypes.h"

#include "gameplay/task_based/TaskBasedTypes.h"

namespace Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
    TaskBasedGameplayFramework::RegisterTaskBasedTypes(registry);
}

}  // namespace Gameplay
