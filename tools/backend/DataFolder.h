#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/crypto/CertificateSet.h"
#include "tools/backend/BackendSettings.h"

namespace Backend {

// Where the listeners of a running backend can be reached.
struct ListenerPorts {
    int api = 0;
    int ingest = 0;
    int probe = 0;
    int control = 0;
    int page = 0;
};

// The backend's folder (0700). At first start it gets its settings, a certificate authority
// with a server certificate for 127.0.0.1 and localhost and a client certificate, the secret
// that signs sign-in tokens and the secret of the control endpoint; keys and secrets are 0600.
// Later starts read them back. A set whose files are partly missing is made anew.
class DataFolder {
public:
    static constexpr const char* kGameConfigFile = "backend-config.json";

    // Throws std::runtime_error when the folder or one of its files cannot be made or read.
    static DataFolder Open(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return _root; }
    const BackendSettings& settings() const { return _settings; }
    const Engine::Crypto::CertificateSet& certificates() const { return _certificates; }
    const std::vector<std::uint8_t>& tokenSecret() const { return _tokenSecret; }
    const std::string& controlSecret() const { return _controlSecret; }

    std::filesystem::path DatabaseFile() const { return _root / "backend.db"; }
    std::filesystem::path GameConfigFile() const { return _root / kGameConfigFile; }
    std::filesystem::path AuthorityFile() const { return _root / "authority.pem"; }
    std::filesystem::path ClientCertificateFile() const { return _root / "client.pem"; }
    std::filesystem::path ClientKeyFile() const { return _root / "client-key.pem"; }
    std::filesystem::path ControlFile() const { return _root / "control.json"; }

    // Writes "backend-config.json" for the game (url, apiVersion, storeKey, caFile,
    // clientCertificate, clientKey, probeUrl, analyticsUrl, guestEmailDomain, plaxiAddress,
    // notepadAddress) and the control port for `curova-backend ctl`.
    void PublishPorts(const ListenerPorts& ports) const;

private:
    std::filesystem::path _root;
    BackendSettings _settings;
    Engine::Crypto::CertificateSet _certificates;
    std::vector<std::uint8_t> _tokenSecret;
    std::string _controlSecret;
};

}  // namespace Backend
