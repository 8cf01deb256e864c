/*
 * Supplies the probe address from the current world's assets and lets a run replace it. ProbeUrl
 * asks for the asset at kPath on each call, and OverrideProbeUrl hands over a new object under
 * that same path, so later reads find the override without a separate flag.
 */
#include "utils/net/ConnectivitySettings.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"

namespace Utils::InternetConnection {

void ConnectivitySettings::Reflect(Engine::TypeBuilder<ConnectivitySettings>& t) {
    t.Field("probeUrl", &ConnectivitySettings::_probeUrl);
}

std::string ConnectivitySettings::ProbeUrl() {
    if (!Engine::World::HasCurrent()) return kFallbackUrl;
    const auto* settings = Engine::Assets::Current().Load<ConnectivitySettings>(kPath);
    return settings != nullptr ? settings->_probeUrl : kFallbackUrl;
}

void ConnectivitySettings::OverrideProbeUrl(std::string url) {
    auto settings = std::make_unique<ConnectivitySettings>();
    settings->_probeUrl = std::move(url);
    Engine::Assets::Current().Adopt(std::move(settings), kPath);
}

void RegisterNetTypes(Engine::TypeRegistry& registry) {
    registry.Register<ConnectivitySettings>("Utils.InternetConnection.ConnectivitySettings");
}

}  // namespace Utils::InternetConnection
