/*
 * Plays one named playthrough and turns its outcome into an exit status, 0 when it passed and 1
 * otherwise. The order matters: the file is loaded, its given state is set up, and only then is
 * the first scene loaded and the runner started. ScratchDataFolder supplies a temporary folder
 * that disappears with its object.
 */
#include "app/PlayCommand.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "app/PlaythroughStart.h"

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "engine/playthrough/PlaythroughRunner.h"
#include "engine/scene/SceneManager.h"

ScratchDataFolder::ScratchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "curova-run-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards `pattern` holds the real name. On
    // failure _path stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

ScratchDataFolder::~ScratchDataFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

int RunPlaythrough(const std::string& name, const std::string& firstScene, std::filesystem::path screenshots,
                   bool headless, Engine::SdlRenderBackend& backend) {
    using Engine::Playthroughs::Playthrough;
    using Engine::Playthroughs::PlaythroughRunner;
    std::optional<Playthrough> playthrough;
    try {
        playthrough = Playthrough::Load(name);
    } catch (const Engine::ContentError& error) {
        std::fprintf(stderr, "[play] %s\n", error.what());
        return 1;
    }
    // Declared outside the try block so that it lives until the playthrough has finished.
    std::optional<Curova::App::PlaythroughStart> start;
    try {
        start.emplace(playthrough->given);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "[play] %s cannot start: %s\n", name.c_str(), error.what());
        return 1;
    }
    if (!Engine::SceneManager::LoadSceneNow(firstScene)) return 1;
    Engine::Log::Info("[curova] started in scene \"" + firstScene + "\"");
    std::optional<ScratchDataFolder> scratch;
    // A headless run compares its images with references, so it needs a folder even when none was
    // asked for.
    if (screenshots.empty() && headless) {
        scratch.emplace();
        screenshots = scratch->path();
    }
    const char* update = std::getenv("CUROVA_UPDATE_REFERENCE");
    PlaythroughRunner::Options options;
    options.screenshotFolder = screenshots;
    options.requestScreenshot = [&backend](const std::filesystem::path& file) {
        backend.RequestScreenshot(file);
    };
    options.compareReferences = headless;
    // Only the exact value "1" turns updating on, and only in a headless run.
    options.updateReferences = headless && update != nullptr && std::strcmp(update, "1") == 0;
    options.realTime = !headless;
    const PlaythroughRunner::Result result = PlaythroughRunner(options).Run(*playthrough);
    if (!result.passed) {
        std::fprintf(stderr, "[play] %s failed at %s\n", name.c_str(), result.message.c_str());
        return 1;
    }
    // The scratch folder is deleted on return, so its path is left out of the message.
    const std::string where = scratch || screenshots.empty()
                                  ? ""
                                  : ", screenshots in " + std::filesystem::absolute(screenshots).string();
    std::fprintf(stderr, "[play] %s passed: %d steps%s\n", name.c_str(), result.stepsRun, where.c_str());
    return 0;
}
