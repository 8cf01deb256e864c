#pragma once

#include <string_view>

namespace Engine {

// The platform a build runs on. The numbers are written to stored and sent records (a backend's
// device list reads 11 as Android): never renumber them.
enum class RuntimePlatform {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 11,
    IPhonePlayer = 12
};

// "LinuxPlayer", "Android", ...; "" for a number that names no platform.
std::string_view ToString(RuntimePlatform platform);

}  // namespace Engine
