#include "services/account/Keychain.h"

#include "engine/platform/PlayerPrefs.h"
#include "services/account/AndroidDeviceID.h"
#include "services/account/KeychainConfig.h"
#include "services/account/KeychainException.h"

namespace iOSKeychain {

Keychain::Keychain(std::string service, std::string group, bool sync, bool mirrorToDownloads)
    : _service(std::move(service)), _group(std::move(group)), _sync(sync), _mirrorToDownloads(mirrorToDownloads) {}

Keychain::Keychain(const KeychainConfig& config)
    : Keychain(config.Service, config.AppGroup, config.IsSync, config.mirrorToDownloads) {}

std::string Keychain::GetValue(std::string_view key) const {
    if (IsMirrored(key)) return AndroidDeviceID::IdAJWTPare();
    return Engine::PlayerPrefs::GetString(key);
}

void Keychain::SetValue(std::string_view key, const std::string& value) {
    if (IsMirrored(key)) AndroidDeviceID::SetIdAJWTPare(value);
    Engine::PlayerPrefs::SetString(key, value);
    SavePreferences(key);
}

void Keychain::DeleteValue(std::string_view key) {
    Engine::PlayerPrefs::DeleteKey(key);
    SavePreferences(key);
}

void Keychain::SavePreferences(std::string_view key) {
    if (!Engine::PlayerPrefs::Save()) {
        throw KeychainException("[Keychain] The preferences could not be written; \"" + std::string(key) +
                                "\" is not stored yet");
    }
}

}  // namespace iOSKeychain
