/*
 * Enters LifetimeScope in the given registry under the name content uses.
 */
#include "engine/di/DITypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/LifetimeScope.h"

namespace Engine::DI {

void RegisterDITypes(TypeRegistry& registry) {
    registry.Register<LifetimeScope>("Engine.DI.LifetimeScope");
}

}  // namespace Engine::DI
