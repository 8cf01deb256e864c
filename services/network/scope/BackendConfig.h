#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/JsonTraits.h"

namespace Runtime::Network::Scope {

// Where a run finds its backend when it is pointed at one (`curova --backend-config FILE`): the
// local backend's "backend-config.json". For the run it replaces the services scope's service
// address, client certificate, CA file and guest domain, the analytics upload address, the
// connectivity probe, the default CA file of web requests and, when it names them, the placement
// page and its auth check.
struct BackendConfig {
    std::string url;  // scheme and host, without the API version
    std::string apiVersion;
    std::string storeKey;
    std::string caFile;             // PEM of the authorities the backend's certificate is checked against
    std::string clientCertificate;  // PEM file of the game's client certificate
    std::string clientKey;          // PEM file of its private key
    std::string probeUrl;
    std::string analyticsUrl;
    std::string guestEmailDomain;
    std::string plaxiAddress;    // the placement page; empty: the content's
    std::string notepadAddress;  // the page's auth check, a request id appended; empty: the content's

    static void DescribeJson(Engine::Text::JsonRecord<BackendConfig>& r) {
        r.Member("url", &BackendConfig::url)
            .Member("apiVersion", &BackendConfig::apiVersion)
            .Member("storeKey", &BackendConfig::storeKey)
            .Member("caFile", &BackendConfig::caFile)
            .Member("clientCertificate", &BackendConfig::clientCertificate)
            .Member("clientKey", &BackendConfig::clientKey)
            .Member("probeUrl", &BackendConfig::probeUrl)
            .Member("analyticsUrl", &BackendConfig::analyticsUrl)
            .Member("guestEmailDomain", &BackendConfig::guestEmailDomain)
            .Member("plaxiAddress", &BackendConfig::plaxiAddress)
            .Member("notepadAddress", &BackendConfig::notepadAddress);
    }

    // Reads `file`. Throws std::runtime_error naming the file and what is wrong: unreadable, larger
    // than 64 KiB, not such a JSON object, or without url, storeKey, caFile, clientCertificate,
    // clientKey or probeUrl.
    static BackendConfig Load(const std::filesystem::path& file);

    // Makes this the backend of every services scope built from now on in this process (the scope
    // points its world's connectivity probe at it) and the web requests' default CA file.
    void UseForRun() const;
    // The run's backend, or none (the content's settings hold).
    static const std::optional<BackendConfig>& ForRun();
    // Back to the content's settings (tests).
    static void ClearForRun();
};

}  // namespace Runtime::Network::Scope
