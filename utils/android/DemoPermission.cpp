/*
 * Shows a permission's name on a label and asks for that permission on demand through the scene's
 * resolver. The outcome is logged, and a final refusal also opens the dialog that leads to the
 * settings page.
 */
#include "utils/android/DemoPermission.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "utils/android/AndroidPermissionsResolver.h"

using Utils::AndroidPermissions::AndroidPermissionsResolver;
using Utils::AndroidPermissions::StatusPermission;

void DemoPermission::Reflect(Engine::TypeBuilder<DemoPermission>& t) {
    t.Field("_text", &DemoPermission::_text)
        .Field("_typePermission", &DemoPermission::_typePermission)
        .Method("RequestPermission", &DemoPermission::RequestPermission);
}

void DemoPermission::Awake() {
    std::string name(Utils::AndroidPermissions::ToString(_typePermission));
    // READ_EXTERNAL_STORAGE, for example, is shown as "READ EXTERNAL STORAGE".
    std::replace(name.begin(), name.end(), '_', ' ');
    if (_text) _text->SetText(name);
}

void DemoPermission::RequestPermission() {
    AndroidPermissionsResolver* resolver = AndroidPermissionsResolver::Instance();
    // Without a resolver the call does nothing and logs nothing.
    if (resolver == nullptr) return;
    const auto entry = resolver->GetPermission(_typePermission);
    const std::string name(Utils::AndroidPermissions::ToString(_typePermission));
    // The answer comes about a second later, so the lambda holds copies and not `this`, and does
    // not depend on the component still existing. A permission already granted gives no answer and
    // so no log line.
    resolver->RequestPermission(entry, [entry, name](StatusPermission status) {
        if (status == StatusPermission::Deny) {
            // Looked up again, because the resolver may have gone since the request. The button's
            // callback does the same.
            if (AndroidPermissionsResolver* current = AndroidPermissionsResolver::Instance()) {
                current->ShowDialog(entry.TextsForDenied, [] {
                    if (AndroidPermissionsResolver* again = AndroidPermissionsResolver::Instance())
                        again->OpenSettings();
                });
            }
        }
        // Logged once the dialog has been started, without waiting for its button.
        Engine::Log::Info(name + " is " + std::string(Utils::AndroidPermissions::ToString(status)));
    });
}
