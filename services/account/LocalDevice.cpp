#include "services/account/LocalDevice.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/crypto/Guid.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonSerializer.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "services/account/KeychainConfig.h"

namespace Runtime::User {
namespace {

constexpr const char* kDeviceKey = "current_device";

}  // namespace

LocalDevice::LocalDevice(const iOSKeychain::KeychainConfig& keychainConfig) : _keychain(keychainConfig) {
    const std::string stored = _keychain.GetValue(kDeviceKey);
    if (!stored.empty()) {
        try {
            _currentDevice = Engine::Text::JsonSerializer::Deserialize<DeviceData>(stored);
            return;
        } catch (const Engine::Text::JsonError& error) {
            Engine::Log::Warning(std::string("[LocalDevice] \"") + kDeviceKey +
                                 "\" is not a device record; a new one is made: " + error.what());
        }
    }
    _currentDevice = MakeDevice();
    _keychain.SetValue(kDeviceKey, Engine::Text::JsonSerializer::Serialize(_currentDevice));
}

DeviceData LocalDevice::MakeDevice() {
    const std::string& model = Engine::SystemInfo::deviceModel();
    return DeviceData{model + "-" + Engine::Crypto::Guid::NewGuid(), model, Engine::Application::platform()};
}

}  // namespace Runtime::User
