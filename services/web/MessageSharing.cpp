/*
 * Turns the numbers a page sent into UTF-16 units, then into UTF-8, and hands the text to the
 * device bridge.
 */
#include "services/web/MessageSharing.h"

#include <cstdint>

#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "utils/encoding/Detail/Utf.h"

namespace External::WV::Plugins::Sharing {

void MessageSharing::Share(const std::vector<int>& charCodes) {
    Engine::Device::DeviceBridge::Current().ShareText(CodesToString(charCodes));
}

std::string MessageSharing::CodesToString(const std::vector<int>& charCodes) {
    // The builder is a member that keeps its text between calls, so it has to be emptied first.
    _builder.clear();
    for (int code : charCodes) _builder += static_cast<char16_t>(static_cast<std::uint32_t>(code) & 0xFFFF);
    return Utils::Encoding::Detail::ToUtf8(_builder);
}

}  // namespace External::WV::Plugins::Sharing
