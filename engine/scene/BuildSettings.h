#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What content/build.json says about the game: the scene to start with, the menu scene, the
// activity scenes and the names of the physics and rendering layers.
struct BuildSettings {
    std::string firstScene;
    std::string menuScene;
    std::vector<std::string> activityScenes;

    // Reads "build.json" under the content root and applies its layer names. Logs what is wrong
    // and returns nullopt when the file is missing or bad.
    static std::optional<BuildSettings> Load();
};

}  // namespace Engine
