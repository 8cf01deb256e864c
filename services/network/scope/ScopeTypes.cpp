#include "services/network/scope/ScopeTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/network/scope/GameServicesProxy.h"
#include "services/network/scope/MonetizationLifetimeScope.h"

namespace Runtime::Network::Scope {

void RegisterScopeTypes(Engine::TypeRegistry& registry) {
    registry.Register<MonetizationLifetimeScope>("Runtime.Network.Scope.MonetizationLifetimeScope");
    registry.Register<GameServicesProxy>("Runtime.Network.Scope.GameServicesProxy");
}

}  // namespace Runtime::Network::Scope
