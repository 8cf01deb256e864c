#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine::Device {

// What the game asks of the device's operating system beyond the engine: country, other apps,
// runtime permissions and their dialogs, the settings page, the system version, the Downloads
// folder, sharing and the clipboard. Permissions are named as the platform names them ("android.permission.CAMERA").
// Main thread only; callbacks run on the main thread.
class IDeviceBridge {
public:
    virtual ~IDeviceBridge() = default;

    // The device's country as an upper-case ISO 3166-1 alpha-2 code; nullopt when the platform
    // cannot tell.
    virtual std::optional<std::string> CountryCode() = 0;
    // True when the app with this package id is installed and can be launched.
    virtual bool CanLaunchPackage(const std::string& packageId) = 0;

    virtual bool IsPermissionGranted(const std::string& permission) = 0;
    // Shows the system prompt; the answer shows later in IsPermissionGranted.
    virtual void RequestPermission(const std::string& permission) = 0;
    // True when the platform would still show its prompt after a refusal.
    virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;

    // A dialog that only its one button closes (not the back key, not a tap outside); `pressed`
    // runs once when the button is pressed.
    virtual void ShowAlertDialog(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> pressed) = 0;
    // The system settings page of this application.
    virtual void OpenApplicationSettings() = 0;
    // "Android OS 13 / API-33 (TP1A)" on a phone; the system description on the desktop.
    virtual std::string OperatingSystemVersion() = 0;
    // The absolute path of the device's public Downloads folder, which other apps read and which
    // outlives this app; nullopt when the device has none.
    virtual std::optional<std::filesystem::path> DownloadsFolder() = 0;

    // Opens the share sheet with `text`. An empty text opens nothing and logs a warning.
    void ShareText(const std::string& text);
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;

protected:
    virtual void OpenShareSheet(const std::string& text) = 0;
};

}  // namespace Engine::Device
