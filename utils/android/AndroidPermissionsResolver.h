#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "utils/android/PermissionProperty.h"
#include "utils/android/PermissionsConfiguration.h"
#include "utils/extensions/BehaviourSingleton.h"

namespace Utils::AndroidPermissions {

class AndroidDialog;

// Asks the user for runtime permissions through the device bridge. Placed in a scene, on its
// first frame it obtains every critical permission of the configuration (the resource
// "PermissionsConfiguration") one after another, never giving up: after a refusal it explains
// with a dialog and asks again (Cancel), or sends the user to the settings page and asks again
// once the game has lost and regained the input focus (Deny). When all are granted (at once
// when the sequence is switched off) it raises `_inspectorEvent`. It also serves single requests.
// Waits are in scaled game time: 1 s after each prompt, polls every 0.1 s.
class AndroidPermissionsResolver : public BehaviourSingleton<AndroidPermissionsResolver> {
public:
    static void Reflect(Engine::TypeBuilder<AndroidPermissionsResolver>& t);

    using StatusCallback = std::function<void(StatusPermission)>;

    // Shows the platform's prompt unless the permission is granted already (then nothing is
    // called); one second later `statusPermission` hears the outcome.
    void RequestPermission(const PermissionProperty& permission, StatusCallback statusPermission);
    // The configuration's first entry of that type, or a non-critical entry of that type without
    // dialog texts.
    PermissionProperty GetPermission(AndroidPermission type) const;
    // A dialog with the three texts in the current language; `action` (may be empty) runs once
    // its button has been pressed.
    void ShowDialog(const TextsForDialog& textsForDialog, std::function<void()> action);
    // The system settings page of this application; a failure is logged.
    void OpenSettings();

    Engine::Event<>& inspectorEvent() { return _inspectorEvent; }

protected:
    void OnAwakened() override;
    void OnStarted() override;

private:
    Engine::Async::Routine RequestPermissionsCoroutine();
    void RequestPermissionOnStart(PermissionProperty permission);
    Engine::Async::Routine RequestPermissionCoroutine(PermissionProperty permission,
                                                      StatusCallback statusPermission);
    void AfterPermissionPopup(const std::string& permissionName, const StatusCallback& statusPermission);
    bool ShouldShowRequestPermissionRationale(const std::string& permissionString);
    Engine::Async::Routine WaitForReturnToGame(std::function<void()> action);
    Engine::Async::Routine WaitDialogCallBackCoroutine(std::shared_ptr<AndroidDialog> dialog,
                                                       std::function<void()> onSuccess);
    void OnAllGranted() { _inspectorEvent.Invoke(); }

    bool _requestCriticalPermissions = true;
    Engine::Event<> _inspectorEvent;
    Engine::Ref<PermissionsConfiguration> _permissionsConfig;
    bool _isAllowOnePermission = false;
};

}  // namespace Utils::AndroidPermissions
