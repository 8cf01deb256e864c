/*
 * Fills the address record from code, or describes its private fields to the engine by name.
 */
#include "services/network/ServiceAddress.h"

#include <utility>

#include "engine/data/TypeBuilder.h"

namespace Runtime::Network {

ServiceAddress::ServiceAddress(std::string name, std::string url, std::string apiVersion,
                               std::string storeKey)
    : _name(std::move(name)),
      _url(std::move(url)),
      _apiVersion(std::move(apiVersion)),
      _storeKey(std::move(storeKey)) {}

// Each string is given apart from its member pointer, so renaming a member in C++ does not change
// the described name.
void ServiceAddress::Reflect(Engine::TypeBuilder<ServiceAddress>& t) {
    t.Field("_name", &ServiceAddress::_name)
        .Field("_url", &ServiceAddress::_url)
        .Field("_apiVersion", &ServiceAddress::_apiVersion)
        .Field("_storeKey", &ServiceAddress::_storeKey);
}

}  // namespace Runtime::Network
