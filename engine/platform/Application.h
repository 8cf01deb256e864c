#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/delegates/Delegate.h"
#include "engine/platform/RuntimePlatform.h"

namespace Engine {

class IUrlOpener;

// What the game says about itself: read from the "application" object of content/build.json
// on first use ({"identifier", "version", "productName", "companyName"}, all optional).
struct ApplicationInfo {
    std::string identifier = "com.curova.clinic";
    std::string version = "1.0.0";
    std::string productName = "Curova";
    std::string companyName = "Curova";
};

// The running application: its folders, identity, platform, focus and pause, frame rate, quit
// and URL opening. Folders and identity are process-wide; focus, pause, their events and the URL
// opener belong to the current world.
class Application {
public:
    // Folder for files that must survive restarts (preferences, saves), created on first use
    // readable only by its owner (0700; a folder that exists keeps its mode): the --data-folder
    // option, else $CUROVA_DATA_FOLDER, else $XDG_DATA_HOME (or ~/.local/share) / companyName /
    // productName.
    static std::filesystem::path persistentDataPath();
    // Folder for files the system may delete: --cache-folder, $CUROVA_CACHE_FOLDER, else
    // $XDG_CACHE_HOME (or ~/.cache) / companyName / productName.
    static std::filesystem::path temporaryCachePath();
    // Overrides both folders (empty keeps a folder's default); the command line and tests use it.
    static void SetDataFolders(std::filesystem::path persistent, std::filesystem::path cache);
    // Takes "--data-folder DIR" and "--cache-folder DIR" out of `args` (argv without the program
    // name) and applies them; returns the other arguments in order, or nullopt when an option
    // lacks its folder.
    static std::optional<std::vector<std::string>> TakeCommandLineOptions(const std::vector<std::string>& args);

    static const ApplicationInfo& info();
    static void SetInfo(ApplicationInfo info);
    static const std::string& version() { return info().version; }
    static const std::string& identifier() { return info().identifier; }
    static const std::string& productName() { return info().productName; }
    static const std::string& companyName() { return info().companyName; }

    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }

    // Free space of the persistent folder's file system in megabytes; nullopt when unknown.
    static std::optional<std::int64_t> FreeDiskSpaceMegabytes();

    static bool isFocused();
    static bool isPaused();
    // Fed by the platform backend. A change reaches every behaviour's OnApplicationFocus /
    // OnApplicationPause, then the delegates below; repeating the current state does nothing.
    static void NotifyFocusChanged(bool focused);
    static void NotifyPauseChanged(bool paused);
    static Delegate<bool>& focusChanged();
    static Delegate<bool>& pauseChanged();

    // The frame loop's target; 0 or less runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Ends the frame loop after the current frame.
    static void Quit();

    // Opens an http, https, itms-apps (a store's app page) or mailto address with the world's URL
    // opener (default: the desktop opener). Any other scheme, or an address holding control
    // characters or spaces, is refused with a warning. Returns whether the address was handed over.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    static void SetUrlOpener(std::unique_ptr<IUrlOpener> opener);
};

}  // namespace Engine
