/*
 * Turns the two enumerations into their names with switches that have no default branch, so a
 * compiler with switch warnings on can point out a value that was added without a name.
 */
#include "utils/android/AndroidPermission.h"

namespace Utils::AndroidPermissions {

std::string_view ToString(AndroidPermission permission) {
    switch (permission) {
        case AndroidPermission::ACCESS_COARSE_LOCATION:
            return "ACCESS_COARSE_LOCATION";
        case AndroidPermission::ACCESS_FINE_LOCATION:
            return "ACCESS_FINE_LOCATION";
        case AndroidPermission::CAMERA:
            return "CAMERA";
        case AndroidPermission::READ_EXTERNAL_STORAGE:
            return "READ_EXTERNAL_STORAGE";
        case AndroidPermission::RECORD_AUDIO:
            return "RECORD_AUDIO";
        case AndroidPermission::WRITE_EXTERNAL_STORAGE:
            return "WRITE_EXTERNAL_STORAGE";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. The
    // returned views refer to string literals, so they stay valid for the whole run.
    return "";
}

std::string_view ToString(StatusPermission status) {
    switch (status) {
        case StatusPermission::Allow:
            return "Allow";
        case StatusPermission::Cancel:
            return "Cancel";
        case StatusPermission::Deny:
            return "Deny";
    }
    return "";
}

}  // namespace Utils::AndroidPermissions
