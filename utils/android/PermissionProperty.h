#pragma once

#include <string>

#include "utils/android/AndroidPermission.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::AndroidPermissions {

// The localization terms of one explanatory dialog; an empty term reads as empty text.
struct TextsForDialog {
    static void Reflect(Engine::TypeBuilder<TextsForDialog>& t);

    std::string TitleTerm;
    std::string MessageTerm;
    std::string YesTextTerm;
};

// One permission of the configuration and the dialogs that explain it.
struct PermissionProperty {
    static void Reflect(Engine::TypeBuilder<PermissionProperty>& t);

    // "android.permission." and the enumeration name: android.permission.CAMERA.
    std::string PermissionName() const;

    bool IsCritical = false;  // the start-up sequence must obtain it
    AndroidPermission PermissionType = AndroidPermission::ACCESS_COARSE_LOCATION;
    TextsForDialog TextsForDenied;  // after Deny: its button opens the settings page
    TextsForDialog TextsForAsk;     // after Cancel: its button asks again
};

}  // namespace Utils::AndroidPermissions
