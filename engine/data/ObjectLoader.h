#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

// Turns a scene or prefab document ({"objects": [...]}, see docs/content-format.md) into live
// objects of the current world, in three phases: create every object and component; read
// transforms and fields, resolving references; then run the lifecycle (Awake / OnEnable in
// execution order then hierarchy order; Starts are queued for the next frame).
class ObjectLoader {
public:
    struct Options {
        std::string source;          // file name or snapshot description, for messages
        Transform* parent = nullptr; // the roots' parent; null puts them at the active scene's root
        bool allowLiveReferences = false;
        Scene* scene = nullptr;      // where roots go when there is no parent; null: the active scene
        // Runs after the objects are read and before their lifecycle starts (a scene load swaps
        // scenes here). Not run when the load fails.
        std::function<void()> beforeLifecycle;
    };

    // The new root objects, in document order. Throws ContentError naming file, object,
    // component and field for every problem; the world is then left as it was.
    static std::vector<GameObject*> Load(const Json& document, const Options& options);
};

}  // namespace Engine
