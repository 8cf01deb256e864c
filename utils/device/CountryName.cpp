/*
 * Turns a country code into an English name, asking the device bridge first and the system's
 * locale only when the bridge has no code.
 */
#include "utils/device/CountryName.h"

#include "engine/platform/SystemLocale.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "utils/device/CountryTable.h"

namespace Utils::DeviceData {

std::optional<std::string> CountryName::GetCountryName() const {
    const std::optional<std::string> code = Engine::Device::DeviceBridge::Current().CountryCode();
    // Only a missing code falls back to the locale. A reported code that the table lacks, such as
    // "XK", gives none below.
    if (!code) return GetCountryNameSimple();
    const std::optional<std::string_view> name = CountryTable::NameOf(*code);
    if (!name) return std::nullopt;
    return std::string(*name);
}

std::string CountryName::GetCountryNameSimple() const {
    const std::optional<std::string> region = Engine::SystemLocale::Region();  // upper case already
    const std::optional<std::string_view> name = region ? CountryTable::NameOf(*region) : std::nullopt;
    return name ? std::string(*name) : std::string("Unknown");
}

}  // namespace Utils::DeviceData
