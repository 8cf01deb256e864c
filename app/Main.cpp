#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/composition/ContentTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebViewBackend.h"
#include "engine/web/webkit/WebKitBackend.h"
#include "services/network/scope/BackendConfig.h"
#include "services/network/scope/MonetizationLifetimeScope.h"
#include "utils/device/DeviceProperties.h"

namespace {

using namespace Curova::App;

Engine::World* g_world = nullptr;

void RequestQuit(int) {
    if (g_world != nullptr) g_world->loop().RequestQuit();
}

// A window when asked for and a display exists, else an offscreen image.
std::unique_ptr<Engine::SdlRenderBackend> OpenBackend(LaunchOptions& options) {
    if (!options.headless) {
        if (auto window = Engine::SdlRenderBackend::CreateWindowed("Curova", options.width, options.height)) return window;
        Engine::Log::Warning("[curova] no display: running headless");
        options.headless = true;
        if (!options.frames) options.frames = 120;
    }
    return Engine::SdlRenderBackend::CreateOffscreen(options.width, options.height);
}

// Pages in web views where a window is shown; without one, views keep their state and show none.
void InstallWebViews(const Engine::SdlRenderBackend& window) {
    Engine::Web::WebKit::WebKitBackend::Options options;
    options.dataFolder = Engine::Application::persistentDataPath() / "webview";
    options.cacheFolder = Engine::Application::temporaryCachePath() / "webview";
    options.gameWindowArea = [&window] { return window.windowArea(); };
    if (auto webViews = Engine::Web::WebKit::WebKitBackend::Create(std::move(options))) {
        Engine::Web::WebViewBackend::Install(std::move(webViews));
    }
}

// The run's local backend: --backend-config, else $CUROVA_BACKEND_CONFIG; false (with a line
// on standard error) when the file named is not a backend config.
bool UseBackendConfig(const LaunchOptions& options, bool& configured) {
    std::filesystem::path file = options.backendConfig;
    if (const char* variable = std::getenv("CUROVA_BACKEND_CONFIG"); file.empty() && variable != nullptr) file = variable;
    configured = !file.empty();
    if (!configured) return true;
    try {
        Runtime::Network::Scope::BackendConfig::Load(file).UseForRun();
    } catch (const std::exception& error) {
        std::fputs((std::string("curova: ") + error.what() + "\n").c_str(), stderr);
        return false;
    }
    Engine::Log::Info("[curova] the backend of " + file.string() + " serves this run");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto rest = Engine::Application::TakeCommandLineOptions(args);
    std::string error = "--data-folder and --cache-folder need a folder";
    std::optional<LaunchOptions> parsed = rest ? CommandLine::Parse(*rest, error) : std::nullopt;
    if (!parsed) {
        std::fputs(("curova: " + error + "\n" + CommandLine::Usage()).c_str(), stderr);
        return kExitUsage;
    }
    LaunchOptions& options = *parsed;
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return kExitSuccess;
    }
    std::optional<ScratchDataFolder> scratch;  // a playthrough starts from nothing stored
    if (!options.play.empty() && std::find(args.begin(), args.end(), "--data-folder") == args.end()) {
        scratch.emplace();
        Engine::Application::SetDataFolders(scratch->path() / "data", scratch->path() / "cache");
    }
    if (!options.content.empty()) Engine::Assets::SetContentRoot(options.content);
    bool hasBackend = false;
    if (!UseBackendConfig(options, hasBackend)) return kExitFailure;
    if (!options.webView.empty()) {
        using Scope = Runtime::Network::Scope::MonetizationLifetimeScope;
        Scope::UseWebViewSetForRun(options.webView == "embedded" ? Scope::WebViewSet::Embedded : Scope::WebViewSet::Desktop);
    }
    Curova::RegisterContentTypes(Engine::TypeRegistry::Instance());

    Engine::SdlPlatform platform;  // outlives the world: fonts and textures close before SDL does
    if (!platform.isReady()) return kExitFailure;
    const std::unique_ptr<Engine::SdlRenderBackend> backend = OpenBackend(options);
    if (backend == nullptr) return kExitFailure;

    Engine::World world;
    g_world = &world;
    platform.Attach(world, *backend);
    if (!options.headless) {
        // Without a sound device the silent backend stays.
        if (auto audio = Engine::Audio::Sdl::SdlAudioBackend::Open()) Engine::Audio::AudioSystem::Current().SetBackend(std::move(audio));
        InstallWebViews(*backend);
    }
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const auto settings = Engine::BuildSettings::Load();
    if (!settings) return kExitFailure;
    Engine::SortingLayer::LoadFromBuildSettings();
    Utils::DeviceData::DeviceProperties::Load();  // once, before any scene asks for the device's ids
    const std::string first = options.scene.empty() ? settings->firstScene : options.scene;
    const bool play = !options.play.empty();
    // A playthrough sets up what it is given before it loads the first scene itself.
    if (!play) {
        if (!Engine::SceneManager::LoadSceneNow(first)) return kExitFailure;
        Engine::Log::Info("[curova] started in scene \"" + first + "\"");
    }

    int status = kExitSuccess;
    // Unset while a requested screenshot has not been taken.
    std::optional<bool> screenshotWritten;
    const bool screenshot = !options.screenshot.empty();
    const auto onScreenshot = [&](bool written) { screenshotWritten = written; };
    if (play) {
        status = RunPlaythrough(options.play, first, options.screenshots, options.headless, *backend);
    } else if (options.frames) {
        // Answers from a backend arrive in real time: frames stepped as fast as possible would
        // end the run before the first one.
        const int frames = screenshot ? *options.frames - 1 : *options.frames;
        if (hasBackend) world.loop().RunFrames(frames);
        else world.loop().StepFrames(frames);
        if (screenshot) {
            backend->RequestScreenshot(options.screenshot, onScreenshot);
            world.loop().Step(1.f / 60.f);
        }
    } else {
        if (screenshot) backend->RequestScreenshot(options.screenshot, onScreenshot);
        world.loop().Run();
    }
    if (screenshotWritten == true) {
        Engine::Log::Info("[curova] wrote the screenshot to " + std::filesystem::absolute(options.screenshot).string());
    } else if (screenshot) {
        Engine::Log::Error("[curova] the screenshot " + options.screenshot.string() + " was not written");
        status = kExitFailure;
    }
    Engine::Log::Info("[curova] stopped after " + std::to_string(world.loop().time().frameCount) + " frames in scene \"" +
                      world.activeScene().name() + "\"");
    platform.Detach();
    g_world = nullptr;
    return status;
}
