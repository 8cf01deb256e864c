/*
 * Ties the names written in content files to the C++ enumerations and classes of this folder. The
 * strings are part of the content format: changing one here leaves existing files naming something
 * that is no longer registered.
 */
#include "utils/android/AndroidTypes.h"

#include "engine/data/TypeRegistry.h"
#include "utils/android/AndroidPermissionsResolver.h"
#include "utils/android/AnimatorEventsMediator.h"
#include "utils/android/DemoPermission.h"
#include "utils/android/MailConfiguration.h"
#include "utils/android/PermissionsConfiguration.h"
#include "utils/android/ReleaseAppConfiguration.h"

namespace Utils::AndroidPermissions {

void RegisterAndroidTypes(Engine::TypeRegistry& registry) {
    // Content gives the value by name, as in "PermissionType": "CAMERA". The spellings match those
    // of ToString, so a new permission needs its name in both places.
    registry.RegisterEnum<AndroidPermission>({
        {"ACCESS_COARSE_LOCATION", AndroidPermission::ACCESS_COARSE_LOCATION},
        {"ACCESS_FINE_LOCATION", AndroidPermission::ACCESS_FINE_LOCATION},
        {"CAMERA", AndroidPermission::CAMERA},
        {"READ_EXTERNAL_STORAGE", AndroidPermission::READ_EXTERNAL_STORAGE},
        {"RECORD_AUDIO", AndroidPermission::RECORD_AUDIO},
        {"WRITE_EXTERNAL_STORAGE", AndroidPermission::WRITE_EXTERNAL_STORAGE},
    });
    registry.RegisterEnum<StatusPermission>({{"Allow", StatusPermission::Allow},
                                             {"Cancel", StatusPermission::Cancel},
                                             {"Deny", StatusPermission::Deny}});
    // A component or asset gives this full name as its type. It is a plain string, independent of
    // the C++ namespace.
    registry.Register<TextsForDialog>("Utils.AndroidPermissions.TextsForDialog");
    registry.Register<PermissionProperty>("Utils.AndroidPermissions.PermissionProperty");
    registry.Register<PermissionsConfiguration>("Utils.AndroidPermissions.PermissionsConfiguration");
    registry.Register<AndroidPermissionsResolver>("Utils.AndroidPermissions.AndroidPermissionsResolver");
    // This name has no namespace prefix, and content refers to it as it stands.
    registry.Register<DemoPermission>("DemoPermission");
    registry.Register<Mail::MailConfiguration>("Utils.Mail.MailConfiguration");
    registry.Register<ReleaseConfiguration::ReleaseAppConfiguration>(
        "Utils.ReleaseConfiguration.ReleaseAppConfiguration");
    registry.Register<AnimatorEventsMediator>("Utils.AnimatorEventsMediator");
}

}  // namespace Utils::AndroidPermissions
