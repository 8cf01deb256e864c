#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

// The first component that is a T (a class or an interface) in the loaded scenes (the active scene
// first, the persistent scene last), depth-first in hierarchy order; inactive objects are skipped
// unless asked. Walks every object: do not call it every frame.
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
    for (const auto& scene : World::Current().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

// Every such component, in the same order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& scene : World::Current().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
        }
    }
    return found;
}

}  // namespace Engine
