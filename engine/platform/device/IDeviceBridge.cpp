/*
 * Keeps the platform-independent part of sharing here, so OpenShareSheet is reached only with text
 * to share.
 */
#include "engine/platform/device/IDeviceBridge.h"

#include "engine/core/Log.h"

namespace Engine::Device {

void IDeviceBridge::ShareText(const std::string& text) {
    if (text.empty()) {
        Log::Warning("[DeviceBridge] Nothing to share");
        return;
    }
    OpenShareSheet(text);
}

}  // namespace Engine::Device
