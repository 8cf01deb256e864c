#include "tools/backend/BackendSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/FileSystem.h"

namespace Backend {
namespace {

template <class T>
void Read(const nlohmann::json& document, const char* name, T& value, const std::filesystem::path& file) {
    if (!document.contains(name)) return;
    try {
        value = document.at(name).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("[Backend] " + file.string() + ": \"" + name + "\" has the wrong type");
    }
}

void CheckPort(int port, const char* name, const std::filesystem::path& file) {
    if (port < 0 || port > 65535) throw std::runtime_error("[Backend] " + file.string() + ": \"" + name + "\" is not a port");
}

}  // namespace

BackendSettings BackendSettings::LoadOrCreate(const std::filesystem::path& file) {
    BackendSettings settings;
    const std::optional<std::string> text = Engine::FileSystem::ReadText(file);
    if (!text) {
        const nlohmann::ordered_json defaults = {
            {"apiVersion", settings.apiVersion}, {"storeKey", settings.storeKey},
            {"guestEmailDomain", settings.guestEmailDomain}, {"passwordIterations", settings.passwordIterations},
            {"apiPort", settings.apiPort}, {"ingestPort", settings.ingestPort},
            {"probePort", settings.probePort}, {"controlPort", settings.controlPort},
            {"pagePort", settings.pagePort}};
        if (!Engine::FileSystem::WriteAtomically(file, defaults.dump(2) + "\n"))
            throw std::runtime_error("[Backend] cannot write " + file.string());
        return settings;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("[Backend] " + file.string() + " is not a JSON object");
    Read(document, "apiVersion", settings.apiVersion, file);
    Read(document, "storeKey", settings.storeKey, file);
    Read(document, "guestEmailDomain", settings.guestEmailDomain, file);
    Read(document, "passwordIterations", settings.passwordIterations, file);
    Read(document, "apiPort", settings.apiPort, file);
    Read(document, "ingestPort", settings.ingestPort, file);
    Read(document, "probePort", settings.probePort, file);
    Read(document, "controlPort", settings.controlPort, file);
    Read(document, "pagePort", settings.pagePort, file);
    // The version is a path segment of every address: keep it to safe characters.
    if (settings.apiVersion.empty() || settings.apiVersion.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") != std::string::npos)
        throw std::runtime_error("[Backend] " + file.string() + ": \"apiVersion\" must be letters, digits, '.', '_' or '-'");
    if (settings.passwordIterations < 1) throw std::runtime_error("[Backend] " + file.string() + ": \"passwordIterations\" must be at least 1");
    CheckPort(settings.apiPort, "apiPort", file);
    CheckPort(settings.ingestPort, "ingestPort", file);
    CheckPort(settings.probePort, "probePort", file);
    CheckPort(settings.controlPort, "controlPort", file);
    CheckPort(settings.pagePort, "pagePort", file);
    return settings;
}

}  // namespace Backend
