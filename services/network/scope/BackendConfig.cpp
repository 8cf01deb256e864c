/*
 * Reads and checks the JSON file that points a run at a backend, and keeps the chosen config for
 * the process. Load returns only a config whose required members are filled. UseForRun copies it
 * into one static slot and hands its CA file to the web requests, ForRun looks into that slot, and
 * ClearForRun undoes both.
 */
#include "services/network/scope/BackendConfig.h"

#include <stdexcept>
#include <utility>

#include "engine/core/FileSystem.h"
#include "engine/json/JsonSerializer.h"
#include "engine/net/WebRequest.h"

namespace Runtime::Network::Scope {
namespace {

constexpr std::size_t kMaxFileSize = 64 * 1024;

std::optional<BackendConfig>& RunConfig() {
    static std::optional<BackendConfig> config;
    return config;
}

}  // namespace

BackendConfig BackendConfig::Load(const std::filesystem::path& file) {
    const std::string name = "the backend config " + file.string();
    const std::optional<std::string> text = Engine::FileSystem::ReadText(file);
    if (!text) throw std::runtime_error(name + " cannot be read");
    // Exactly 65536 bytes still pass; the check comes before the parser sees the text.
    if (text->size() > kMaxFileSize) throw std::runtime_error(name + " is larger than 64 KiB");
    BackendConfig config;
    try {
        config = Engine::Text::JsonSerializer::Deserialize<BackendConfig>(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(name + " is not a backend config: " + error.what());
    }
    // The members not listed here may stay empty. The error names the first empty one in this
    // order.
    const std::pair<const char*, const std::string*> required[] = {
        {"url", &config.url},
        {"storeKey", &config.storeKey},
        {"caFile", &config.caFile},
        {"clientCertificate", &config.clientCertificate},
        {"clientKey", &config.clientKey},
        {"probeUrl", &config.probeUrl},
    };
    for (const auto& [member, value] : required) {
        if (value->empty()) throw std::runtime_error(name + " has no \"" + member + "\"");
    }
    return config;
}

void BackendConfig::UseForRun() const {
    RunConfig() = *this;
    Engine::Net::WebRequest::SetDefaultCaFile(caFile);
}

const std::optional<BackendConfig>& BackendConfig::ForRun() {
    return RunConfig();
}

void BackendConfig::ClearForRun() {
    RunConfig().reset();
    Engine::Net::WebRequest::SetDefaultCaFile({});
}

}  // namespace Runtime::Network::Scope
