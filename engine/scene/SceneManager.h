#pragma once

#include <string>

#include "engine/delegates/Delegate.h"

namespace Engine {

class Scene;

// Loads scenes by name from "scenes/NAME.scene.json" under the content folder. A scene load
// replaces the active scene whole: its objects are destroyed (objects moved to the persistent
// scene survive), then the new scene's objects wake up. A scene that cannot be loaded is
// refused with a logged error and the current scene stays.
class SceneManager {
public:
    // Loads at the end of the current frame, as scene changes asked for during play do.
    static void LoadScene(std::string name);
    // Loads now (start-up, tests). Returns false when the scene was refused.
    static bool LoadSceneNow(const std::string& name);

    static Scene& GetActiveScene();

    // Raised after the new scene's objects have run Awake and OnEnable (before their Start); not
    // raised for a scene that a load started from those callbacks has already replaced.
    static Delegate<Scene&>& sceneLoaded();
    // Raised after the old scene's objects are destroyed.
    static Delegate<const std::string&>& sceneUnloaded();
};

// Keeps `object`'s whole hierarchy alive across scene loads.
class GameObject;
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine
