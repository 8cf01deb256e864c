/*
 * Answers device questions on a desktop from the environment and the system, and logs the requests
 * that have no desktop counterpart. Most methods forward to SystemLocale, SystemInfo or the log.
 * The larger part finds the download folder: DownloadsFolder locates and reads the user's settings
 * file, and DownloadsFolderOf parses its text without touching the disk.
 */
#include "engine/platform/device/DesktopDeviceBridge.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemLocale.h"

namespace Engine::Device {

std::optional<std::string> DesktopDeviceBridge::CountryCode() { return SystemLocale::Region(); }

void DesktopDeviceBridge::ShowAlertDialog(const std::string& title, const std::string& message, const std::string& button,
                                          std::function<void()> pressed) {
    Log::Info("[DeviceBridge] Dialog \"" + title + "\": " + message + " [" + button + "]");
    // Runs before ShowAlertDialog returns, so callers must be ready for the callback during the
    // call. Calling an empty std::function would throw, hence the check.
    if (pressed) pressed();
}

void DesktopDeviceBridge::OpenApplicationSettings() { Log::Info("[DeviceBridge] No settings page on the desktop"); }

std::string DesktopDeviceBridge::OperatingSystemVersion() { return SystemInfo::operatingSystem(); }

std::optional<std::filesystem::path> DesktopDeviceBridge::DownloadsFolderOf(std::string_view userDirs,
                                                                            const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
    constexpr std::string_view kHome = "$HOME";
    std::optional<std::filesystem::path> folder;
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        std::string_view line = userDirs.substr(0, end);
        userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
        // On a blank line the search gives npos; min limits that to the line's length, as removing
        // more than the view holds is undefined.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with(kKey)) continue;
        std::string_view value = line.substr(kKey.size());
        // A value of only whitespace gives npos + 1, which wraps to 0 and leaves an empty view for
        // the check below to reject.
        value = value.substr(0, value.find_last_not_of(" \t\r") + 1);
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            folder.reset();  // the last assignment counts, as when the file is sourced
            continue;
        }
        value = value.substr(1, value.size() - 2);
        // The name must end right after $HOME, so "$HOMEWORK/x" is not taken for a folder under
        // home.
        if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
            // relative_path drops the leading slash of "/Files"; appending an absolute path would
            // replace `home` instead of extending it.
            folder = home / std::filesystem::path(value.substr(kHome.size())).relative_path();
        } else if (value.starts_with('/')) {
            folder = std::filesystem::path(value);
        } else {
            folder.reset();
        }
    }
    if (!folder) return std::nullopt;
    std::filesystem::path normal = folder->lexically_normal();
    // Both "/srv/downloads/" and a bare "$HOME", which becomes "/home/kim/", end in an empty file
    // name here. The root "/" has no relative path and stays as it is.
    if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();  // no trailing "/"
    return normal;
}

std::optional<std::filesystem::path> DesktopDeviceBridge::DownloadsFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return std::nullopt;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as if it were not set.
    const std::filesystem::path config = configHome != nullptr && *configHome == '/'
                                             ? std::filesystem::path(configHome)
                                             : std::filesystem::path(home) / ".config";
    const std::optional<std::string> userDirs = FileSystem::ReadText(config / "user-dirs.dirs");
    if (userDirs) {
        if (auto folder = DownloadsFolderOf(*userDirs, home)) return folder;
    }
    return std::filesystem::path(home) / "Downloads";
}

void DesktopDeviceBridge::OpenShareSheet(const std::string& text) {
    // Logs the length only, so the shared text itself does not end up in the log.
    Log::Info("[DeviceBridge] No share sheet on the desktop; text of " + std::to_string(text.size()) + " bytes not shared");
}

}  // namespace Engine::Device
