#include "utils/net/ConnectivitySettings.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"

namespace Utils::InternetConnection {

void ConnectivitySettings::Reflect(Engine::TypeBuilder<ConnectivitySettings>& t) {
    t.Field("probeUrl", &ConnectivitySettings::_probeUrl);
}

namespace {

std::string& RunProbeUrl() {
    static std::string url;
    return url;
}

}  // namespace

std::string ConnectivitySettings::ProbeUrl() {
    if (!RunProbeUrl().empty()) return RunProbeUrl();
    if (!Engine::World::HasCurrent()) return kFallbackUrl;
    const auto* settings = Engine::Assets::Current().Load<ConnectivitySettings>(kPath);
    return settings != nullptr ? settings->_probeUrl : kFallbackUrl;
}

void ConnectivitySettings::SetProbeUrlForRun(std::string url) {
    RunProbeUrl() = std::move(url);
}

void RegisterNetTypes(Engine::TypeRegistry& registry) {
    registry.Register<ConnectivitySettings>("Utils.InternetConnection.ConnectivitySettings");
}

}  // namespace Utils::InternetConnection
