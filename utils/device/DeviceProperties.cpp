/*
 * Gathers the device facts into one State per world, which the static accessors then read. Load
 * opens the preferences group first, because SetDeviceID decides from it whether to reuse, create
 * or merely improvise the device id. The references handed out point into that State, so they are
 * good only as long as its world.
 */
#include "utils/device/DeviceProperties.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Guid.h"
#include "utils/device/CountryName.h"
#include "utils/encoding/CodecError.h"
#include "utils/storage/Prefs.h"

namespace Utils::DeviceData {

namespace {
constexpr const char* kGroup = "user-prefs";
constexpr const char16_t* kDeviceIdKey = u"device-id";
}  // namespace

struct DeviceProperties::State {
    explicit State(Engine::World&) {}

    std::string deviceId;
    std::optional<std::string> deviceCountry;
    std::string idfa;
    std::string idfv;
    std::string androidId;
    // Empty before Load and after a group that could not be decoded; SetDeviceID takes empty as a
    // sign to store nothing.
    std::optional<Storage::Prefs::Data> userPrefs;
};

DeviceProperties::State& DeviceProperties::GetState() {
    return Engine::World::Current().Service<State>();
}

const std::string& DeviceProperties::deviceId() {
    return GetState().deviceId;
}
const std::optional<std::string>& DeviceProperties::deviceCountry() {
    return GetState().deviceCountry;
}
const std::string& DeviceProperties::idfa() {
    return GetState().idfa;
}
const std::string& DeviceProperties::idfv() {
    return GetState().idfv;
}
const std::string& DeviceProperties::androidId() {
    return GetState().androidId;
}

void DeviceProperties::Load() {
    const CountryName countryName;
    State& state = GetState();
    state.userPrefs.reset();
    try {
        state.userPrefs.emplace(kGroup, false);
    } catch (const Encoding::DecodeError& error) {
        Engine::Log::Error(std::string("[DeviceProperties] The preferences group \"") + kGroup +
                           "\" is damaged and stays as it is: " + error.what());
    }
    state.deviceCountry = countryName.GetCountryName();
    SetDeviceID();
    state.androidId = GetDeviceId();
}

void DeviceProperties::SetDeviceID() {
    State& state = GetState();
    // Without a readable group the id is not saved, since saving would replace the damaged file.
    if (!state.userPrefs) {
        state.deviceId = GetDeviceId();
        return;
    }
    Storage::Prefs::Data& prefs = *state.userPrefs;
    if (!prefs.HasKey(kDeviceIdKey)) {
        state.deviceId = GetDeviceId();
        prefs.Set(kDeviceIdKey, Encoding::DynamicValue::FromUtf8(state.deviceId));
        // Saved right away, so that the next start finds this id instead of making another.
        prefs.Save();
        return;
    }
    const Encoding::DynamicValue& stored = prefs[kDeviceIdKey];
    // An entry that is not text is left alone; this run gets an id of its own.
    state.deviceId = stored.Is<std::u16string>() ? stored.ToUtf8() : GetDeviceId();
}

std::string DeviceProperties::GetDeviceId() {
    std::string id = Engine::Crypto::Guid::NewGuid();
    Engine::Log::Info(id);
    return id;
}

}  // namespace Utils::DeviceData
