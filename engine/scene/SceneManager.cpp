/*
 * Loads a scene beside the active one and swaps them once its objects are built. LoadScene records
 * a name, the frame hook picks it up after the frame, and LoadSceneNow does the work: check the
 * name, read the file, build the objects, swap, announce. The pending name and both delegates live
 * in a per-world service, so listeners belong to the world that was current when they were added.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"

namespace Engine {
namespace {

// Per-world state: the pending load and the notifications.
struct SceneService {
    explicit SceneService(World& world)
        : hook(world.loop().Hook(FramePhase::AfterFrame, [this] { RunPendingLoad(); })) {}

    void RunPendingLoad() {
        if (pending.empty()) return;
        // Taken out before loading, so a LoadScene call made by the new scene's callbacks is kept
        // for a later run and not wiped here.
        const std::string name = std::move(pending);
        pending.clear();
        SceneManager::LoadSceneNow(name);
    }

    std::string pending;
    Delegate<Scene&> loaded;
    Delegate<const std::string&> unloaded;
    // Last member, so it is destroyed first, before the state its callback uses.
    FrameHook hook;
};

SceneService& Service() { return World::Current().Service<SceneService>(); }

// Dots and slashes are refused, so "../One" cannot lead out of the scenes folder. The unsigned
// char matters: std::isalnum is undefined for most negative values.
bool IsSceneName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ';
    });
}

}  // namespace

// One slot: a second request in the same frame replaces the first.
void SceneManager::LoadScene(std::string name) { Service().pending = std::move(name); }

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsSceneName(name)) {
        Log::Error("[SceneManager] Refused the scene name \"" + name + "\"");
        return false;
    }
    const std::string path = "scenes/" + name + ".scene.json";
    std::string error;
    const std::optional<Json> read = ContentFile::ReadJson(path, error);
    if (!read) {
        Log::Error("[SceneManager] Cannot load scene \"" + name + "\": " + error);
        return false;
    }
    const Json& document = *read;
    World& world = World::Current();
    SceneService& service = Service();
    Scene& next = world.CreateScene(name);
    ObjectLoader::Options options;
    options.source = path;
    options.scene = &next;
    // Until this runs the old scene stays active, so a failure while building costs only the new
    // scene.
    options.beforeLifecycle = [&] {
        Scene& previous = world.activeScene();
        const std::string previousName = previous.name();
        world.SetActiveScene(next);
        world.UnloadScene(previous);
        service.unloaded.Invoke(previousName);
    };
    try {
        ObjectLoader::Load(document, options);
    } catch (const ContentError& error) {
        Log::Error(std::string("[SceneManager] Cannot load scene \"") + name + "\":\n" + error.what());
        world.UnloadScene(next);
        return false;
    }
    // A load started by the new scene's own Awake or OnEnable has already replaced it.
    if (next.isLoaded()) service.loaded.Invoke(next);
    // Still true when the scene has already been replaced: it did load.
    return true;
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

Delegate<Scene&>& SceneManager::sceneLoaded() { return Service().loaded; }
Delegate<const std::string&>& SceneManager::sceneUnloaded() { return Service().unloaded; }

void DontDestroyOnLoad(GameObject& object) { World::Current().MoveToPersistentScene(object); }

}  // namespace Engine
