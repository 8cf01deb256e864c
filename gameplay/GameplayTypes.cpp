#include "gameplay/GameplayTypes.h"

namespace Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
    (void)registry;  // the module libraries add their registration calls here
}

}  // namespace Gameplay
