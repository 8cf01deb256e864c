#pragma once

// For the placement tests (header only, not part of the library).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequest.h"
#include "services/network/NetworkRequests.h"
#include "services/network/NetworkServiceRequest.h"
#include "tools/backend/LocalBackend.h"

namespace Runtime::Plaxi::Testing {

// The placement A/B tests the local backend lists in these tests, in this order. Each has one
// variant, so every account gets the same one: 1 the test old systems are forced in, 7 and 8
// share a variant, 9 is switched off, 12 has a variant without an underscore.
inline nlohmann::json PlaxiTestsSeed() {
    return nlohmann::json::parse(R"([
        {"id": 1, "name": "android_monetization_Molarist_test1", "variants": ["android_monetization_Molarist_test1_var1"]},
        {"id": 101, "name": "menu_carousel_speed", "variants": ["carousel_fast"]},
        {"id": 7, "name": "shared_a", "variants": ["plaxi_shared_var"]},
        {"id": 8, "name": "shared_b", "variants": ["plaxi_shared_var"]},
        {"id": 9, "name": "switched_off", "enabled": false, "variants": ["off_var"]},
        {"id": 12, "name": "plain", "variants": ["plainvariant"]}])");
}

// A local backend in this process on `folder` (password hashing kept cheap) listing
// PlaxiTestsSeed(), its authority trusted by every request of the process.
inline std::unique_ptr<Backend::LocalBackend> StartPlaxiBackend(const std::filesystem::path& folder) {
    std::ifstream in(CUROVA_BACKEND_SEED);
    nlohmann::json seed = nlohmann::json::parse(in);
    seed["abTests"] = PlaxiTestsSeed();
    Engine::FileSystem::WriteAtomically(folder / "seed.json", seed.dump());
    Engine::FileSystem::WriteAtomically(folder / "backend" / "backend-settings.json", R"({"passwordIterations": 1000})");
    auto backend = std::make_unique<Backend::LocalBackend>(folder / "backend", folder / "seed.json");
    Engine::Net::WebRequest::SetDefaultCaFile(backend->folder().AuthorityFile());
    return backend;
}

// The game's requests to `backend`, over mutual TLS with its client certificate.
inline std::unique_ptr<Network::NetworkRequests> RequestsTo(const Backend::LocalBackend& backend) {
    const auto& certificates = backend.folder().certificates();
    Network::ServiceAddress address{"Local backend", backend.ApiUrl(), backend.folder().settings().apiVersion,
                                    backend.folder().settings().storeKey};
    auto client = std::make_unique<Network::NetworkServiceRequest>(
        address.BaseUrl(), Engine::Net::ClientCertificate::FromPem(certificates.clientCertificatePem, certificates.clientKeyPem),
        backend.folder().AuthorityFile(), true);
    return std::make_unique<Network::NetworkRequests>(address, std::move(client));
}

}  // namespace Runtime::Plaxi::Testing
