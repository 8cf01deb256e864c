#pragma once

#include <string>

namespace Engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// Facts about the machine, read once and cached. On the desktop the model comes from the
// firmware tables, the system text from the kernel and the distribution.
class SystemInfo {
public:
    // For example "ThinkPad X1 Carbon"; "PC" when the firmware does not say.
    static const std::string& deviceModel();
    // Makes deviceModel() report `model` (the machine's own again when empty), for tests of what
    // is built from it.
    static void SetDeviceModelForTesting(std::string model);
    static DeviceType deviceType() { return DeviceType::Desktop; }
    // "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)": kernel name and release, then the
    // distribution's pretty name when known.
    static const std::string& operatingSystem();
    // The processor's model name, for example "AMD EPYC 7B13"; empty when unknown.
    static const std::string& processorType();
    // Logical processors (at least 1).
    static int processorCount();
};

}  // namespace Engine
