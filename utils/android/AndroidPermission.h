#pragma once

#include <string_view>

namespace Utils::AndroidPermissions {

// Runtime permissions the game may ask for; each value is named as the platform names the
// permission (see PermissionProperty::PermissionName).
enum class AndroidPermission {
    ACCESS_COARSE_LOCATION = 0,
    ACCESS_FINE_LOCATION = 1,
    CAMERA = 2,
    READ_EXTERNAL_STORAGE = 3,
    RECORD_AUDIO = 4,
    WRITE_EXTERNAL_STORAGE = 5,
};

// The outcome of one request.
enum class StatusPermission {
    Allow = 0,   // granted
    Cancel = 1,  // refused; the platform will show its prompt again
    Deny = 2,    // refused for good: only the settings page can grant it now
};

// The enumeration names ("CAMERA", "Cancel").
std::string_view ToString(AndroidPermission permission);
std::string_view ToString(StatusPermission status);

}  // namespace Utils::AndroidPermissions
