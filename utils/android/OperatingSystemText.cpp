/*
 * Shortens an operating system description to the part before its first slash, for any given text
 * or for the device's own.
 */
#include "utils/android/OperatingSystemText.h"

#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"

namespace Utils::Mail {

std::string ShortOperatingSystemText(std::string_view description) {
    const std::size_t slash = description.find('/');
    if (slash == std::string_view::npos || slash < 2) return std::string(description);
    // For "Android OS 13 / API-33" the slash is at 14, the search starts at 13 and stops at 12,
    // and 13 characters are kept. If only blanks precede the slash, the whole text is returned.
    const std::size_t last = description.find_last_not_of(" \t", slash - 1);
    return std::string(last == std::string_view::npos ? description : description.substr(0, last + 1));
}

std::string ShortOperatingSystemText() {
    return ShortOperatingSystemText(Engine::Device::DeviceBridge::Current().OperatingSystemVersion());
}

}  // namespace Utils::Mail
