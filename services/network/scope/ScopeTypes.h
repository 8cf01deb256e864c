#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Runtime::Network::Scope {

// Registers "Runtime.Network.Scope.MonetizationLifetimeScope" and
// "Runtime.Network.Scope.GameServicesProxy".
void RegisterScopeTypes(Engine::TypeRegistry& registry);

}  // namespace Runtime::Network::Scope
