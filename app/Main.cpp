#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until asked to quit
    std::string content;
    std::string scene;
    std::string screenshot;
    std::string play;
    std::string screenshots;
    int width = 1280;
    int height = 720;
};

constexpr const char* kUsage =
    "usage: curova [--headless] [--frames N] [--content DIR] [--scene NAME] [--size WxH] [--screenshot FILE]\n"
    "              [--play NAME [--screenshots DIR]]\n"
    "  --headless         draw offscreen instead of in a window, as fast as possible\n"
    "  --frames N         stop after N frames (headless runs default to 120)\n"
    "  --content DIR      the content folder (default: ./content, or $CUROVA_CONTENT)\n"
    "  --scene NAME       start in this scene instead of the first scene of build.json\n"
    "  --size WxH         the window or offscreen size in pixels (default 1280x720)\n"
    "  --screenshot FILE  write the last frame (the first of a window run) as a PNG\n"
    "  --play NAME        play content/playthroughs/NAME.json: exit 0 when it passes, 1 when not;\n"
    "                     headless as fast as possible, in a window at real speed; each run gets a\n"
    "                     fresh temporary data folder unless --data-folder is given\n"
    "  --screenshots DIR  with --play: write a screenshot after every step into DIR\n"
    "  --data-folder DIR, --cache-folder DIR\n"
    "                     where preferences and saves, and caches go (default: the XDG folders)\n"
    "Without a display a window run runs headless for 120 frames.\n";

bool ParseSize(const char* text, Options& options) {
    if (text == nullptr) return false;
    char* end = nullptr;
    const long width = std::strtol(text, &end, 10);
    if (end == text || *end != 'x') return false;
    const char* heightText = end + 1;
    const long height = std::strtol(heightText, &end, 10);
    if (end == heightText || *end != '\0' || width < 1 || height < 1 || width > 16384 || height > 16384) return false;
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    return true;
}

bool ParseOptions(const std::vector<std::string>& args, Options& options) {
    const std::size_t count = args.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const char* { return i + 1 < count ? args[++i].c_str() : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* n = value();
            char* end = nullptr;
            options.frames = n != nullptr ? static_cast<int>(std::strtol(n, &end, 10)) : -1;
            if (n == nullptr || *end != '\0' || options.frames < 0) return false;
        } else if (arg == "--content" || arg == "--scene" || arg == "--screenshot" || arg == "--play" ||
                   arg == "--screenshots") {
            const char* v = value();
            if (v == nullptr) return false;
            (arg == "--content"      ? options.content
             : arg == "--scene"      ? options.scene
             : arg == "--screenshot" ? options.screenshot
             : arg == "--play"       ? options.play
                                     : options.screenshots) = v;
        } else if (arg == "--size") {
            if (!ParseSize(value(), options)) return false;
        } else {
            return false;
        }
    }
    if (!options.screenshots.empty() && options.play.empty()) return false;
    if (options.headless && options.frames < 0) options.frames = 120;
    return true;
}

Engine::World* g_world = nullptr;

void RequestQuit(int) {
    if (g_world != nullptr) g_world->loop().RequestQuit();
}

// A window when asked for and a display exists, else an offscreen image.
std::unique_ptr<Engine::SdlRenderBackend> OpenBackend(Options& options) {
    if (!options.headless) {
        if (auto window = Engine::SdlRenderBackend::CreateWindowed("Curova", options.width, options.height)) return window;
        Engine::Log::Warning("[curova] no display: running headless");
        options.headless = true;
        if (options.frames < 0) options.frames = 120;
    }
    return Engine::SdlRenderBackend::CreateOffscreen(options.width, options.height);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto rest = Engine::Application::TakeCommandLineOptions(args);
    if (!rest || !ParseOptions(*rest, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<ScratchDataFolder> scratch;  // a playthrough starts from nothing stored
    if (!options.play.empty() && std::find(args.begin(), args.end(), "--data-folder") == args.end()) {
        scratch.emplace();
        Engine::Application::SetDataFolders(scratch->path() / "data", scratch->path() / "cache");
    }
    if (!options.content.empty()) Engine::Assets::SetContentRoot(options.content);
    Curova::RegisterContentTypes(Engine::TypeRegistry::Instance());

    Engine::SdlPlatform platform;  // outlives the world: fonts and textures close before SDL does
    if (!platform.isReady()) return 1;
    const std::unique_ptr<Engine::SdlRenderBackend> backend = OpenBackend(options);
    if (backend == nullptr) return 1;

    Engine::World world;
    g_world = &world;
    platform.Attach(world, *backend);
    if (!options.headless) {
        // Without a sound device the silent backend stays.
        if (auto audio = Engine::Audio::Sdl::SdlAudioBackend::Open()) Engine::Audio::AudioSystem::Current().SetBackend(std::move(audio));
    }
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const auto settings = Engine::BuildSettings::Load();
    if (!settings) return 1;
    Engine::SortingLayer::LoadFromBuildSettings();
    const std::string first = options.scene.empty() ? settings->firstScene : options.scene;
    if (!Engine::SceneManager::LoadSceneNow(first)) return 1;
    Engine::Log::Info("[curova] started in scene \"" + first + "\"");

    int status = 0;
    const bool screenshot = !options.screenshot.empty();
    if (!options.play.empty()) {
        status = RunPlaythrough(options.play, options.screenshots, options.headless, *backend);
    } else if (options.frames >= 0) {
        world.loop().StepFrames(screenshot ? options.frames - 1 : options.frames);
        if (screenshot) {
            backend->RequestScreenshot(options.screenshot);
            world.loop().Step(1.f / 60.f);
        }
    } else {
        if (screenshot) backend->RequestScreenshot(options.screenshot);
        world.loop().Run();
    }
    if (screenshot && std::filesystem::exists(options.screenshot)) {
        Engine::Log::Info("[curova] wrote the screenshot to " + std::filesystem::absolute(options.screenshot).string());
    }
    Engine::Log::Info("[curova] stopped after " + std::to_string(world.loop().time().frameCount) + " frames in scene \"" +
                      world.activeScene().name() + "\"");
    platform.Detach();
    g_world = nullptr;
    return status;
}
