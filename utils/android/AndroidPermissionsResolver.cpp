/*
 * Drives permission requests as a set of small routines on the main thread. The start-up sequence
 * is one routine that takes the critical entries in order and sleeps until `_isAllowOnePermission`
 * becomes true. Prompts, dialogs and the wait for the focus run in routines of their own, and
 * their callbacks lead back to RequestPermissionOnStart until the permission is granted, which
 * sets that flag. Single requests share the prompt and its answer but leave the flag alone.
 */
#include "utils/android/AndroidPermissionsResolver.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "engine/text/Localization.h"
#include "utils/android/AndroidDialog.h"

namespace Utils::AndroidPermissions {
namespace {

constexpr float kWaiterSeconds = 0.1f;
constexpr float kAfterPromptSeconds = 1.f;

// Looked up on each call and not stored, so a request goes to the bridge that is current at that
// moment.
Engine::Device::IDeviceBridge& Bridge() {
    return Engine::Device::DeviceBridge::Current();
}

bool IsGranted(const PermissionProperty& permission) {
    return Bridge().IsPermissionGranted(permission.PermissionName());
}

// An empty term skips the lookup, so an entry without texts gives a dialog with empty strings.
std::string Resolve(const std::string& term) {
    return term.empty() ? std::string() : Engine::Text::Localization::Translate(term);
}

}  // namespace

void AndroidPermissionsResolver::Reflect(Engine::TypeBuilder<AndroidPermissionsResolver>& t) {
    t.Field("_requestCriticalPermissions", &AndroidPermissionsResolver::_requestCriticalPermissions)
        .Field("_inspectorEvent", &AndroidPermissionsResolver::_inspectorEvent)
        .Method("OpenSettings", &AndroidPermissionsResolver::OpenSettings);
}

// Loaded here so that the sequence begun in OnStarted finds it. A null result is tolerated: the
// sequence then has no entries, and GetPermission builds its own.
void AndroidPermissionsResolver::OnAwakened() {
    _permissionsConfig = Engine::Resources::Load<PermissionsConfiguration>("PermissionsConfiguration");
}

void AndroidPermissionsResolver::OnStarted() {
    if (_requestCriticalPermissions) {
        Engine::Async::StartRoutine(*this, RequestPermissionsCoroutine());
    } else {
        OnAllGranted();
    }
}

Engine::Async::Routine AndroidPermissionsResolver::RequestPermissionsCoroutine() {
    Engine::Log::Info("Begin check permissions", this);
    // The list is held in the coroutine's frame, so the loop's references stay valid across the
    // waits. With no configuration it is empty and the event follows at once.
    const std::vector<PermissionProperty> permissions =
        _permissionsConfig ? _permissionsConfig->permissions() : std::vector<PermissionProperty>();
    for (const PermissionProperty& permission : permissions) {
        if (!permission.IsCritical || IsGranted(permission)) continue;
        // Cleared before the request, because the request may set it at once. Left true from the
        // previous entry, it would end the wait below immediately and the next prompt would come
        // before this one was answered.
        _isAllowOnePermission = false;
        RequestPermissionOnStart(permission);
        while (!_isAllowOnePermission) co_await Engine::Async::Delay(kWaiterSeconds);
    }
    Engine::Log::Info("All critical permissions was granted", this);
    OnAllGranted();
}

void AndroidPermissionsResolver::RequestPermissionOnStart(PermissionProperty permission) {
    // Granted meanwhile (in the settings page), the request below ends without an answer: the
    // grant counts as one.
    if (IsGranted(permission)) _isAllowOnePermission = true;
    // The answer arrives in a later frame, so the lambda keeps its own copy of the entry, which
    // the retries pass on in turn.
    RequestPermission(permission, [this, permission](StatusPermission status) {
        switch (status) {
            case StatusPermission::Deny:
                // The button only opens the settings page. Asking again is left to the routine
                // started next, which watches the focus whether or not the button has been
                // pressed.
                ShowDialog(permission.TextsForDenied, [this] { OpenSettings(); });
                Engine::Async::StartRoutine(
                    *this, WaitForReturnToGame([this, permission] { RequestPermissionOnStart(permission); }));
                break;
            case StatusPermission::Cancel:
                // Here the button itself asks again, since the platform is still willing to show
                // its prompt.
                ShowDialog(permission.TextsForAsk,
                           [this, permission] { RequestPermissionOnStart(permission); });
                break;
            case StatusPermission::Allow:
                _isAllowOnePermission = true;
                break;
        }
    });
}

void AndroidPermissionsResolver::RequestPermission(const PermissionProperty& permission,
                                                   StatusCallback statusPermission) {
    Engine::Log::Info("***** Request : " + permission.PermissionName(), this);
    Engine::Async::StartRoutine(*this, RequestPermissionCoroutine(permission, std::move(statusPermission)));
}

// Both parameters are taken by value: the frame outlives the call in RequestPermission, whose
// `permission` is only a reference.
Engine::Async::Routine AndroidPermissionsResolver::RequestPermissionCoroutine(
    PermissionProperty permission, StatusCallback statusPermission) {
    if (IsGranted(permission)) co_return;
    Bridge().RequestPermission(permission.PermissionName());
    co_await Engine::Async::Delay(kAfterPromptSeconds);
    // The outcome is read back from the bridge after the wait, as the request itself returns no
    // answer.
    AfterPermissionPopup(permission.PermissionName(), statusPermission);
}

void AndroidPermissionsResolver::AfterPermissionPopup(const std::string& permissionName,
                                                      const StatusCallback& statusPermission) {
    // Deny is what remains when neither check holds. For a permission that is not granted, a
    // rationale of true gives Cancel and false gives Deny.
    StatusPermission status = StatusPermission::Deny;
    if (Bridge().IsPermissionGranted(permissionName)) {
        status = StatusPermission::Allow;
    } else if (ShouldShowRequestPermissionRationale(permissionName)) {
        status = StatusPermission::Cancel;
    }
    // The callback runs before the log line, so messages it writes itself come first.
    if (statusPermission) statusPermission(status);
    Engine::Log::Info("***** " + permissionName + " permission is " + std::string(ToString(status)), this);
}

bool AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(const std::string& permissionString) {
    try {
        return Bridge().ShouldShowRequestPermissionRationale(permissionString);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, this);
        // A failed query counts as Cancel, so the user is asked again and not sent to the settings
        // page.
        return true;
    }
}

// Needs a full loss and return of the focus, in that order. While the focus is never lost, the
// first loop keeps waiting and `action` does not run.
Engine::Async::Routine AndroidPermissionsResolver::WaitForReturnToGame(std::function<void()> action) {
    co_await Engine::Async::Delay(kWaiterSeconds);
    // Until another screen (the dialog or the settings page) takes the focus, then gives it back.
    while (Engine::Application::isFocused()) co_await Engine::Async::WaitForEndOfFrame();
    while (!Engine::Application::isFocused()) co_await Engine::Async::WaitForEndOfFrame();
    action();
}

PermissionProperty AndroidPermissionsResolver::GetPermission(AndroidPermission type) const {
    if (_permissionsConfig) {
        for (const PermissionProperty& permission : _permissionsConfig->permissions()) {
            if (permission.PermissionType == type) return permission;
        }
    }
    PermissionProperty unlisted;
    unlisted.PermissionType = type;  // so that a request asks for the permission named
    return unlisted;
}

void AndroidPermissionsResolver::ShowDialog(const TextsForDialog& textsForDialog,
                                            std::function<void()> action) {
    // The texts are translated now, so a later change of language does not alter a dialog already
    // shown.
    auto dialog = std::make_shared<AndroidDialog>(Resolve(textsForDialog.TitleTerm),
                                                  Resolve(textsForDialog.MessageTerm),
                                                  Resolve(textsForDialog.YesTextTerm));
    Engine::Async::StartRoutine(*this, WaitDialogCallBackCoroutine(dialog, std::move(action)));
    dialog->ShowDialog();
}

// Only the atomic flag crosses threads: `onSuccess` runs from this routine and not from the
// platform's listener. The flag stays set once pressed, so a press between two polls is not lost.
// The routine's own shared_ptr keeps the dialog alive meanwhile.
Engine::Async::Routine AndroidPermissionsResolver::WaitDialogCallBackCoroutine(
    std::shared_ptr<AndroidDialog> dialog, std::function<void()> onSuccess) {
    while (!dialog->isPressYes.load()) co_await Engine::Async::Delay(kWaiterSeconds);
    if (onSuccess) onSuccess();
}

void AndroidPermissionsResolver::OpenSettings() {
    // An exception is logged and goes no further, so the dialog routine or content event that
    // called this carries on.
    try {
        Bridge().OpenApplicationSettings();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, this);
    }
}

}  // namespace Utils::AndroidPermissions
