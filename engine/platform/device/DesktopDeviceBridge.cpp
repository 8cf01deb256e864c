#include "engine/platform/device/DesktopDeviceBridge.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

namespace Engine::Device {

std::optional<std::string> DesktopDeviceBridge::TerritoryOf(const std::string& locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    std::string territory = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    if (territory.size() != 2 || !std::isalpha(static_cast<unsigned char>(territory[0])) ||
        !std::isalpha(static_cast<unsigned char>(territory[1]))) {
        return std::nullopt;
    }
    for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return territory;
}

std::optional<std::string> DesktopDeviceBridge::CountryCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return TerritoryOf(value);
    }
    return std::nullopt;
}

void DesktopDeviceBridge::ShowAlertDialog(const std::string& title, const std::string& message, const std::string& button,
                                          std::function<void()> pressed) {
    Log::Info("[DeviceBridge] Dialog \"" + title + "\": " + message + " [" + button + "]");
    if (pressed) pressed();
}

void DesktopDeviceBridge::OpenApplicationSettings() { Log::Info("[DeviceBridge] No settings page on the desktop"); }

std::string DesktopDeviceBridge::OperatingSystemVersion() { return SystemInfo::operatingSystem(); }

void DesktopDeviceBridge::OpenShareSheet(const std::string& text) {
    Log::Info("[DeviceBridge] No share sheet on the desktop; text of " + std::to_string(text.size()) + " bytes not shared");
}

}  // namespace Engine::Device
