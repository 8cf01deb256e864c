/*
 * Maps each platform to its fixed name through a switch without a default label, which lets
 * compilers warn when an enumerator is left out.
 */
#include "engine/platform/RuntimePlatform.h"

namespace Engine {

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    // Reached for a number cast to the enum that matches no enumerator, such as 5.
    return "";
}

}  // namespace Engine
