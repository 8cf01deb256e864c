// World: the loaded scenes, the active one, and unloading.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

void World::DestroySceneNow(Scene& scene) {
    const std::vector<GameObject*> roots = scene._roots;
    // All handles are taken before the first callback runs, since destroying one root may also
    // destroy another; the lookup then skips the one already gone.
    std::vector<InstanceHandle> handles;
    for (GameObject* root : roots) handles.push_back(root->handle());
    for (InstanceHandle handle : handles) {
        if (auto* root = dynamic_cast<GameObject*>(ObjectRegistry::Find(handle))) CarryOutDestroy(*root);
    }
    ReleaseFreed();
}

Scene& World::CreateScene(std::string name) {
    // Inserted before the last entry to keep the persistent scene at the end: [A, P] becomes [A,
    // New, P], and end() - 2 is the new one.
    _scenes.insert(_scenes.end() - 1, std::make_unique<Scene>(std::move(name)));
    return **(_scenes.end() - 2);
}

void World::SetActiveScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end() || &scene == _persistentScene) {
        Log::Error("SetActiveScene: the scene is not loaded or is the persistent scene");
        return;
    }
    // Only the scenes in front of it shift: with C chosen, [A, B, C, P] becomes [C, A, B, P].
    std::rotate(_scenes.begin(), it, it + 1);  // the active scene comes first
    _activeScene = &scene;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == _persistentScene) {
        Log::Error("UnloadScene: the persistent scene cannot be unloaded");
        return;
    }
    DestroySceneNow(scene);
    scene._loaded = false;
    // Searched only after the destroy, because callbacks there may create scenes and invalidate an
    // earlier iterator.
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    _unloadedScenes.push_back(std::move(*it));
    _scenes.erase(it);
    if (_activeScene == &scene) {
        // Size 1 means only the persistent scene is left, and it cannot be active, so an empty
        // scene is put before it.
        if (_scenes.size() == 1) CreateScene("Untitled");
        _activeScene = _scenes.front().get();
    }
}

void World::DestroyEverything() {
    for (const auto& scene : _scenes) DestroySceneNow(*scene);
    FlushDestroyed();
}

}  // namespace Engine
