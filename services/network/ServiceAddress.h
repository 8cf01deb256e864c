#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Runtime::Network {

// Where the maker's backend lives and which store this game is on it; set in content, read-only
// in code.
class ServiceAddress {
public:
    ServiceAddress() = default;
    ServiceAddress(std::string name, std::string url, std::string apiVersion, std::string storeKey);

    static void Reflect(Engine::TypeBuilder<ServiceAddress>& t);

    // Display name; the client does not read it.
    const std::string& Name() const { return _name; }
    // Scheme and host ("https://api.example.org"), the start of the base address.
    const std::string& Url() const { return _url; }
    // The path segment between the URL and every endpoint path.
    const std::string& ApiVersion() const { return _apiVersion; }
    // Sent as "storeKey" by the sign-up, silent sign-in and e-mail log-in requests.
    const std::string& StoreKey() const { return _storeKey; }

    // The backend client's base address: URL, "/", API version, "/", nothing trimmed (a URL
    // ending in "/" gives two slashes before the version; an empty version two in a row).
    std::string BaseUrl() const { return _url + "/" + _apiVersion + "/"; }

private:
    std::string _name;
    std::string _url;
    std::string _apiVersion;
    std::string _storeKey;
};

}  // namespace Runtime::Network
