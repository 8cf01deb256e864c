#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/platform/device/IDeviceBridge.h"

namespace Engine::Device {

// The bridge on a desktop: the country is the region of the system's locale (SystemLocale:
// "de_DE.UTF-8" gives "DE"); installed packages are a configured list; every permission is
// granted; the Downloads folder is the user's XDG download folder; there is no dialog, settings
// page or share sheet, so those are logged (a dialog counts as pressed at once); the clipboard is
// kept in the process.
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
    // XDG_DOWNLOAD_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else
    // ~/Downloads; nullopt without a home folder.
    std::optional<std::filesystem::path> DownloadsFolder() override;
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::string GetClipboardText() override { return _clipboard; }

    // The download folder named by the text of a user-dirs.dirs file (XDG_DOWNLOAD_DIR="$HOME/x"
    // or an absolute path); nullopt when it names none or names it in another form.
    static std::optional<std::filesystem::path> DownloadsFolderOf(std::string_view userDirs,
                                                                  const std::filesystem::path& home);

protected:
    void OpenShareSheet(const std::string& text) override;

private:
    std::set<std::string> _installed;
    std::string _clipboard;
};

}  // namespace Engine::Device
