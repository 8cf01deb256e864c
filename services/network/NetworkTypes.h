#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Runtime::Network {

// Registers "Runtime.Network.ServiceAddress", the record the services scope's settings hold.
void RegisterNetworkTypes(Engine::TypeRegistry& registry);

}  // namespace Runtime::Network
