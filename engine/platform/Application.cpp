/*
 * Finds the application's folders and build information, tracks focus and pause, and opens web and
 * mail addresses. Folder overrides and the build information belong to the process and share one
 * mutex; focus, pause, their listeners and the URL opener belong to the current world. Folders are
 * worked out again on each call, so an override counts from the next call on, while the build
 * information is read once and kept. The default folder names come from that information, so
 * asking for a folder can cause build.json to be read.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Json.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace Engine {
namespace {

struct ProcessState {
    // Guards the members below. It is not recursive, so code holding it must not call info(),
    // SetInfo or the folder functions.
    std::mutex mutex;
    std::filesystem::path persistent;  // explicit overrides; empty: default
    std::filesystem::path cache;
    std::optional<ApplicationInfo> info;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

// Per-world part: focus, pause, their events and the URL opener.
class ApplicationState {
public:
    explicit ApplicationState(World&) {}

    // A world starts focused and not paused, so a first notice of the same state tells nobody.
    bool focused = true;
    bool paused = false;
    Delegate<bool> focusChanged;
    Delegate<bool> pauseChanged;
    std::unique_ptr<IUrlOpener> opener = std::make_unique<DesktopUrlOpener>();
};

ApplicationState& WorldState() { return World::Current().Service<ApplicationState>(); }

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

// $xdgVariable, else ~/homeRelative, then company / product.
std::filesystem::path DefaultFolder(const char* xdgVariable, const char* homeRelative) {
    std::filesystem::path base = FromEnvironment(xdgVariable);
    // A relative value is ignored like a missing one. With HOME=/home/u, ".local/share" and no
    // variable set, the result is /home/u/.local/share followed by company and product.
    if (base.empty() || base.is_relative()) {
        const std::filesystem::path home = FromEnvironment("HOME");
        base = (home.empty() ? std::filesystem::temp_directory_path() : home) / homeRelative;
    }
    const ApplicationInfo& info = Application::info();
    return base / info.companyName / info.productName;
}

std::filesystem::path Folder(std::filesystem::path ProcessState::*override, const char* variable,
                             const char* xdgVariable, const char* homeRelative, FileSystem::Access access) {
    std::filesystem::path folder;
    {
        // The lock ends with this block because DefaultFolder below takes it again through info();
        // still holding it would deadlock.
        std::lock_guard lock(Process().mutex);
        folder = Process().*override;
    }
    // An explicit override wins over the environment variable, which wins over the default.
    if (folder.empty()) folder = FromEnvironment(variable);
    if (folder.empty()) folder = DefaultFolder(xdgVariable, homeRelative);
    FileSystem::CreateFolders(folder, access);
    return folder;
}

ApplicationInfo ReadInfo() {
    ApplicationInfo info;
    std::string error;
    const std::optional<Json> read = ContentFile::ReadJson("build.json", error);
    if (!read) return info;  // the build settings report a damaged file
    const Json& document = *read;
    const auto section = document.is_object() ? document.find("application") : document.end();
    if (document.is_object() && section != document.end() && section->is_object()) {
        // An absent key, or a value that is not a string, leaves the default already in `out`.
        auto read = [&](const char* key, std::string& out) {
            const auto value = section->find(key);
            if (value == section->end()) return;
            if (value->is_string()) {
                out = value->get<std::string>();
            } else {
                Log::Error(std::string("[Application] build.json: application.") + key + " must be a string");
            }
        };
        read("identifier", info.identifier);
        read("version", info.version);
        read("productName", info.productName);
        read("companyName", info.companyName);
    }
    return info;
}

}  // namespace

std::filesystem::path Application::persistentDataPath() {
    // The preferences keep sign-in tokens and cookies: other users of the machine must not read them.
    return Folder(&ProcessState::persistent, "CUROVA_DATA_FOLDER", "XDG_DATA_HOME", ".local/share",
                  FileSystem::Access::OwnerOnly);
}

std::filesystem::path Application::temporaryCachePath() {
    return Folder(&ProcessState::cache, "CUROVA_CACHE_FOLDER", "XDG_CACHE_HOME", ".cache", FileSystem::Access::Shared);
}

void Application::SetDataFolders(std::filesystem::path persistent, std::filesystem::path cache) {
    std::lock_guard lock(Process().mutex);
    Process().persistent = std::move(persistent);
    Process().cache = std::move(cache);
}

std::optional<std::vector<std::string>> Application::TakeCommandLineOptions(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::filesystem::path persistent;
    std::filesystem::path cache;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-folder" || args[i] == "--cache-folder") {
            // Giving up here leaves the earlier overrides untouched, as they are replaced after
            // the loop. Otherwise the next argument is taken as the value whatever it looks like.
            if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
            std::filesystem::path& folder = args[i] == "--data-folder" ? persistent : cache;
            // Steps over the value too: "--data-folder", "/d", "x" leaves just "x" in rest. A
            // repeated option keeps its last value.
            folder = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    // An option that was not given passes an empty path, which clears any earlier override for
    // that folder.
    SetDataFolders(std::move(persistent), std::move(cache));
    return rest;
}

const ApplicationInfo& Application::info() {
    std::lock_guard lock(Process().mutex);
    // Read under the lock, so two threads cannot both read it. If the file cannot be read, the
    // defaults are kept and not retried, until SetInfo replaces them.
    if (!Process().info) Process().info = ReadInfo();
    return *Process().info;
}

void Application::SetInfo(ApplicationInfo info) {
    std::lock_guard lock(Process().mutex);
    Process().info = std::move(info);
}

std::optional<std::int64_t> Application::FreeDiskSpaceMegabytes() {
    return FileSystem::FreeSpaceMegabytes(persistentDataPath());
}

bool Application::isFocused() { return WorldState().focused; }
bool Application::isPaused() { return WorldState().paused; }

namespace {

// Records a new focus or pause state, then tells the behaviours and the listeners.
void Notify(bool ApplicationState::*flag, void (World::*broadcast)(bool), Delegate<bool> ApplicationState::*changed, bool value) {
    ApplicationState& state = WorldState();
    // A repeated state is dropped, so listeners hear changes only. The flag is stored before the
    // broadcast, so a listener that asks isFocused() or isPaused() gets the new value.
    if (state.*flag == value) return;
    state.*flag = value;
    (World::Current().*broadcast)(value);
    (state.*changed).Invoke(value);
}

}  // namespace

void Application::NotifyFocusChanged(bool focused) {
    Notify(&ApplicationState::focused, &World::BroadcastApplicationFocus, &ApplicationState::focusChanged, focused);
}

void Application::NotifyPauseChanged(bool paused) {
    Notify(&ApplicationState::paused, &World::BroadcastApplicationPause, &ApplicationState::pauseChanged, paused);
}

Delegate<bool>& Application::focusChanged() { return WorldState().focusChanged; }
Delegate<bool>& Application::pauseChanged() { return WorldState().pauseChanged; }

int Application::targetFrameRate() { return World::Current().loop().targetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) { World::Current().loop().SetTargetFrameRate(framesPerSecond); }
void Application::Quit() { World::Current().loop().RequestQuit(); }

bool Application::IsOpenableUrl(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The store's app pages ("itms-apps://host/app/id") have the form of a web address.
    const bool webAddress = (scheme == "http" || scheme == "https" || scheme == "itms-apps") &&
                            url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
    // Something must follow the prefix: "mailto:" alone has its colon at 6 and a size of 7, and 7
    // > 7 fails.
    if (!webAddress && !(scheme == "mailto" && url.size() > colon + 1)) return false;
    for (const char c : url) {
        // Unsigned, so that bytes from 0x80 up are not negative where char is signed and do not
        // fall under the 0x20 limit. Spaces, control characters and 0x7F are refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("[Application] Refused to open an address that is not http, https, itms-apps or mailto");
        return false;
    }
    return WorldState().opener->Open(url);
}

void Application::SetUrlOpener(std::unique_ptr<IUrlOpener> opener) {
    // Null restores the desktop opener, so OpenURL can call the opener without a null test.
    WorldState().opener = opener ? std::move(opener) : std::make_unique<DesktopUrlOpener>();
}

}  // namespace Engine
