#include "tools/backend/DataFolder.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

#include "engine/core/FileSystem.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"

namespace Backend {
namespace {

using Engine::FileSystem;

constexpr auto kCertificateValidity = std::chrono::hours(24 * 3650);

// Replaces `file` atomically, readable and writable by the owner only.
void WriteSecret(const std::filesystem::path& file, std::string_view text) {
    if (!FileSystem::WriteAtomically(file, text, FileSystem::Access::OwnerOnly))
        throw std::runtime_error("[Backend] cannot write " + file.string());
}

struct PemFile {
    const char* name;
    std::string Engine::Crypto::CertificateSet::*member;
};
constexpr PemFile kPemFiles[] = {
    {"authority.pem", &Engine::Crypto::CertificateSet::caPem},
    {"authority-key.pem", &Engine::Crypto::CertificateSet::caKeyPem},
    {"server.pem", &Engine::Crypto::CertificateSet::serverCertificatePem},
    {"server-key.pem", &Engine::Crypto::CertificateSet::serverKeyPem},
    {"client.pem", &Engine::Crypto::CertificateSet::clientCertificatePem},
    {"client-key.pem", &Engine::Crypto::CertificateSet::clientKeyPem},
};

Engine::Crypto::CertificateSet LoadOrMakeCertificates(const std::filesystem::path& root) {
    Engine::Crypto::CertificateSet set;
    bool complete = true;
    for (const PemFile& file : kPemFiles) {
        const auto text = FileSystem::ReadText(root / file.name);
        complete = complete && text && !text->empty();
        if (text) set.*file.member = *text;
    }
    if (complete) return set;
    set = Engine::Crypto::CertificateSet::Generate("Curova Local Backend CA", kCertificateValidity);
    for (const PemFile& file : kPemFiles) WriteSecret(root / file.name, set.*file.member);
    return set;
}

// A secret of `size` random bytes kept Base64 in `file`, made when missing or unreadable.
std::vector<std::uint8_t> LoadOrMakeSecret(const std::filesystem::path& file, std::size_t size) {
    if (const auto text = FileSystem::ReadText(file)) {
        if (auto bytes = Engine::Crypto::Base64::Decode(*text); bytes && bytes->size() == size) return *bytes;
    }
    std::vector<std::uint8_t> secret = Engine::Crypto::SecureRandom::Bytes(size);
    WriteSecret(file, Engine::Crypto::Base64::Encode(secret));
    return secret;
}

}  // namespace

DataFolder DataFolder::Open(const std::filesystem::path& root) {
    DataFolder folder;
    folder._root = std::filesystem::absolute(root).lexically_normal();
    if (!FileSystem::CreateFolders(folder._root, FileSystem::Access::OwnerOnly))
        throw std::runtime_error("[Backend] cannot create " + folder._root.string());
    std::error_code error;  // a folder that existed keeps its mode unless it is set here
    std::filesystem::permissions(folder._root, std::filesystem::perms::owner_all, error);
    if (error) throw std::runtime_error("[Backend] cannot restrict " + folder._root.string() + ": " + error.message());
    FileSystem::RemoveStrayTemporaries(folder._root);
    folder._settings = BackendSettings::LoadOrCreate(folder._root / "backend-settings.json");
    folder._certificates = LoadOrMakeCertificates(folder._root);
    folder._tokenSecret = LoadOrMakeSecret(folder._root / "token-secret", 32);
    folder._controlSecret = Engine::Crypto::Base64::Encode(LoadOrMakeSecret(folder._root / "control-secret", 24));
    // The database keeps password hashes: made owner-only before SQLite creates it (its journal
    // files take the same rights).
    if (!std::filesystem::exists(folder.DatabaseFile())) WriteSecret(folder.DatabaseFile(), "");
    return folder;
}

void DataFolder::PublishPorts(const ListenerPorts& ports) const {
    const std::string host = "127.0.0.1:";
    const nlohmann::ordered_json config = {
        {"url", "https://" + host + std::to_string(ports.api)},
        {"apiVersion", _settings.apiVersion},
        {"storeKey", _settings.storeKey},
        {"caFile", AuthorityFile().string()},
        {"clientCertificate", ClientCertificateFile().string()},
        {"clientKey", ClientKeyFile().string()},
        {"probeUrl", "http://" + host + std::to_string(ports.probe) + "/"},
        {"analyticsUrl", "https://" + host + std::to_string(ports.ingest) + "/track"},
        {"guestEmailDomain", _settings.guestEmailDomain},
        {"plaxiAddress", "http://" + host + std::to_string(ports.page) + "/"},
        {"notepadAddress", "http://" + host + std::to_string(ports.page) + "/auth/"},
    };
    if (!FileSystem::WriteAtomically(GameConfigFile(), config.dump(2) + "\n"))
        throw std::runtime_error("[Backend] cannot write " + GameConfigFile().string());
    const nlohmann::ordered_json control = {{"url", "http://" + host + std::to_string(ports.control)}};
    WriteSecret(ControlFile(), control.dump() + "\n");
}

}  // namespace Backend
