#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/DITypes.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextTypes.h"
#include "engine/tween/TweenTypes.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until asked to quit
    std::string content;
    std::string scene;
};

constexpr const char* kUsage =
    "usage: curova [--headless] [--frames N] [--content DIR] [--scene NAME]\n"
    "  --headless     run without a window, as fast as possible\n"
    "  --frames N     stop after N frames (headless runs default to 120)\n"
    "  --content DIR  the content folder (default: ./content, or $CUROVA_CONTENT)\n"
    "  --scene NAME   start in this scene instead of the first scene of build.json\n"
    "  --data-folder DIR, --cache-folder DIR\n"
    "                 where preferences and saves, and caches go (default: the XDG folders)\n";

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
        } else if (arg == "--content" || arg == "--scene") {
            const char* v = value();
            if (v == nullptr) return false;
            (arg == "--content" ? options.content : options.scene) = v;
        } else {
            return false;
        }
    }
    if (options.headless && options.frames < 0) options.frames = 120;
    return true;
}

Engine::World* g_world = nullptr;

void RequestQuit(int) {
    if (g_world != nullptr) g_world->loop().RequestQuit();
}

void RegisterTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterEngineDataTypes(registry);
    Engine::EventSystems::RegisterInputTypes(registry);
    Engine::DI::RegisterDITypes(registry);
    Engine::RegisterPlatformTypes(registry);
    Engine::Text::RegisterTextTypes(registry);
    Engine::Tween::RegisterTweenTypes(registry);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const auto rest = Engine::Application::TakeCommandLineOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!rest || !ParseOptions(*rest, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!options.content.empty()) Engine::Assets::SetContentRoot(options.content);
    RegisterTypes(Engine::TypeRegistry::Instance());

    Engine::World world;
    g_world = &world;
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const auto settings = Engine::BuildSettings::Load();
    if (!settings) return 1;
    const std::string first = options.scene.empty() ? settings->firstScene : options.scene;
    if (!Engine::SceneManager::LoadSceneNow(first)) return 1;
    Engine::Log::Info("[curova] started in scene \"" + first + "\"");

    if (options.frames >= 0) {
        world.loop().StepFrames(options.frames);
    } else {
        world.loop().Run();
    }
    Engine::Log::Info("[curova] stopped after " + std::to_string(world.loop().time().frameCount) + " frames in scene \"" +
                      world.activeScene().name() + "\"");
    g_world = nullptr;
    return 0;
}
