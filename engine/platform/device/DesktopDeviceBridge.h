#pragma once

#include <set>
#include <string>

#include "engine/platform/device/IDeviceBridge.h"

namespace Engine::Device {

// The bridge on a desktop: the country comes from the locale's territory ($LC_ALL,
// $LC_MESSAGES, $LANG: "de_DE.UTF-8" gives "DE"); installed packages are a configured list;
// every permission is granted; there is no dialog, settings page or share sheet, so those are
// logged (a dialog counts as pressed at once); the clipboard is kept in the process.
class DesktopDeviceBridge final : public IDeviceBridge {
public:
    explicit DesktopDeviceBridge(std::set<std::string> installedPackages = {}) : _installed(std::move(installedPackages)) {}

    void SetInstalledPackages(std::set<std::string> packages) { _installed = std::move(packages); }

    std::optional<std::string> CountryCode() override;
    bool CanLaunchPackage(const std::string& packageId) override { return _installed.count(packageId) > 0; }
    bool IsPermissionGranted(const std::string&) override { return true; }
    void RequestPermission(const std::string&) override {}
    bool ShouldShowRequestPermissionRationale(const std::string&) override { return false; }
    void ShowAlertDialog(const std::string& title, const std::string& message, const std::string& button,
                         std::function<void()> pressed) override;
    void OpenApplicationSettings() override;
    std::string OperatingSystemVersion() override;
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::string GetClipboardText() override { return _clipboard; }

    // The territory of a POSIX locale name, upper case; nullopt for "C", "POSIX" or none.
    static std::optional<std::string> TerritoryOf(const std::string& locale);

protected:
    void OpenShareSheet(const std::string& text) override;

private:
    std::set<std::string> _installed;
    std::string _clipboard;
};

}  // namespace Engine::Device
