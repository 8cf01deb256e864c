/*
 * Ties the three local services to the names that scene data uses for them. Their base interfaces
 * are declared in each class's own Reflect, not here.
 */
#include "game/shell/services/ServicesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/shell/services/LocalMonetizationHelper.h"
#include "game/shell/services/LocalPlaxiProxy.h"
#include "game/shell/services/LocalRateUs.h"

namespace Curova::Shell {

void RegisterServicesTypes(Engine::TypeRegistry& registry) {
    registry.Register<LocalMonetizationHelper>("Curova.Shell.LocalMonetizationHelper");
    registry.Register<LocalPlaxiProxy>("Curova.Shell.LocalPlaxiProxy");
    registry.Register<LocalRateUs>("Curova.Shell.LocalRateUs");
}

}  // namespace Curova::Shell
