#include "services/ServicesTypes.h"

#include "services/network/NetworkTypes.h"

namespace Services {

void RegisterServicesTypes(Engine::TypeRegistry& registry) {
    Runtime::Network::RegisterNetworkTypes(registry);
}

}  // namespace Services
