#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
class TypeRegistry;
}  // namespace Engine

namespace Utils::InternetConnection {

// The connectivity probe's address: a plain HTTP endpoint of the maker's that answers a GET with
// status 200. Kept in content ("settings/Connectivity.asset.json") so a build points at its own
// endpoint; the game never probes an address of somebody else's.
class ConnectivitySettings final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "settings/Connectivity.asset.json";
    // Used when the settings asset cannot be loaded: a reserved name that never resolves, so the
    // device counts as offline rather than calling an address nobody configured.
    static constexpr const char* kFallbackUrl = "http://probe.curova.invalid/";

    static void Reflect(Engine::TypeBuilder<ConnectivitySettings>& t);

    // The configured probe address of the current world's content, or kFallbackUrl.
    static std::string ProbeUrl();
    // Points the current world's probe at `url` in place of the content's address, for the rest
    // of the world (a run against an endpoint of its own, such as a playthrough's responder).
    static void OverrideProbeUrl(std::string url);

private:
    std::string _probeUrl = kFallbackUrl;
};

// Registers "Utils.InternetConnection.ConnectivitySettings".
void RegisterNetTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::InternetConnection
