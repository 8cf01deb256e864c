/*
 * Registers the fields of a permission entry and of its dialog texts for loading from data, and
 * builds the full Android name of the permission.
 */
#include "utils/android/PermissionProperty.h"

#include "engine/data/TypeBuilder.h"

namespace Utils::AndroidPermissions {

void TextsForDialog::Reflect(Engine::TypeBuilder<TextsForDialog>& t) {
    t.Field("TitleTerm", &TextsForDialog::TitleTerm)
        .Field("MessageTerm", &TextsForDialog::MessageTerm)
        .Field("YesTextTerm", &TextsForDialog::YesTextTerm);
}

void PermissionProperty::Reflect(Engine::TypeBuilder<PermissionProperty>& t) {
    t.Field("IsCritical", &PermissionProperty::IsCritical)
        .Field("PermissionType", &PermissionProperty::PermissionType)
        .Field("TextsForDenied", &PermissionProperty::TextsForDenied)
        .Field("TextsForAsk", &PermissionProperty::TextsForAsk);
}

// The prefix is fixed, so the enumeration's names must be spelled exactly as Android spells the
// part after it.
std::string PermissionProperty::PermissionName() const {
    return "android.permission." + std::string(ToString(PermissionType));
}

}  // namespace Utils::AndroidPermissions
