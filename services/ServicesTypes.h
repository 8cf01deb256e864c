#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Services {

// Registers every class of the services that content names: the backend's service address, the
// keychain settings, the analytics settings, the web view and its configuration.
void RegisterServicesTypes(Engine::TypeRegistry& registry);

}  // namespace Services
