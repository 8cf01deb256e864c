/*
 * Enters ServiceAddress in the type registry under a fixed name that does not follow the C++
 * identifier.
 */
#include "services/network/NetworkTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/network/ServiceAddress.h"

namespace Runtime::Network {

void RegisterNetworkTypes(Engine::TypeRegistry& registry) {
    registry.Register<ServiceAddress>("Runtime.Network.ServiceAddress");
}

}  // namespace Runtime::Network
