#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class SdlRenderBackend;
}

// A data folder of its own for one run, made empty and removed at the end.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Plays "playthroughs/NAME.json" in the current world and prints the outcome: sets up what the
// playthrough is given (PlaythroughStart), loads `firstScene`, then plays. Headless it runs as
// fast as it can and compares screenshots with the steps' reference pictures
// (CUROVA_UPDATE_REFERENCE=1 rewrites them instead); in a window it runs at real speed.
// Screenshots go to `screenshots` (or, headless, to a scratch folder). Returns the exit status:
// 0 when it passed, 1 when it failed, could not be read or could not start.
int RunPlaythrough(const std::string& name, const std::string& firstScene, std::filesystem::path screenshots,
                   bool headless, Engine::SdlRenderBackend& backend);
