/*
 * Shows the dialog through the device bridge and turns the button press into the flag that the
 * main thread polls.
 */
#include "utils/android/AndroidDialog.h"

#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"

namespace Utils::AndroidPermissions {

void AndroidDialog::ShowDialog() {
    // Throws std::bad_weak_ptr when no shared_ptr owns the dialog.
    const PositiveButtonListener listener(shared_from_this());
    Engine::Device::DeviceBridge::Current().ShowAlertDialog(_mTitle, _mMessage, _mYes,
                                                            [listener] { listener.onClick(); });
}

}  // namespace Utils::AndroidPermissions
