#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Detail/BehaviourList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldService.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// Everything that lives in one run: the objects and their scenes, the lifecycle, the frame loop and
// the per-run services of the engine's modules. One world is current at a time (the executable's,
// or a test's); static entry points such as GameObject::Create and Time reach it through Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    FrameLoop& loop() { return _loop; }

    Scene& activeScene() { return *_activeScene; }
    // Scene of the objects that survive scene loads.
    Scene& persistentScene() { return *_persistentScene; }
    // Loaded scenes: the active one first, then the others, the persistent scene last.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    // A new empty loaded scene (not active).
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    // Destroys the scene's objects now (with their callbacks) and forgets the scene. When it was
    // the active scene, another loaded scene (or a new empty one) becomes active.
    void UnloadScene(Scene& scene);

    // Made only by ObjectLoader: what lets it create a whole tree before any Awake runs.
    class LoaderKey {
        friend class ObjectLoader;
        LoaderKey() = default;
    };
    // Creates an object that stays inactive (no lifecycle) until ResumeLoaded. A root goes to
    // `scene` (default: the active scene).
    GameObject* CreateSuspended(LoaderKey, std::string name, Transform* parent, bool rectTransform,
                                Scene* scene = nullptr);
    // Ends the suspension of roots made by CreateSuspended: Awake / OnEnable run for the active
    // parts of every tree, in execution order then hierarchy order; Starts are queued.
    void ResumeLoaded(LoaderKey, const std::vector<GameObject*>& roots);
    // Removes suspended roots again (a load that failed); no callbacks run.
    void DiscardSuspended(LoaderKey, const std::vector<GameObject*>& roots);

    // Marks the object for destruction at the end of the frame. Destroying a GameObject destroys
    // its children and components. Harmless for null, destroyed or already marked objects.
    void Destroy(Object* object);
    // Carries out every pending destroy now (also run by the frame loop at the end of each frame).
    void FlushDestroyed();
    void MoveToPersistentScene(GameObject& object);

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // A per-world instance of S, made on first use and destroyed with the world (after its
    // objects, in reverse order of creation). S needs a constructor taking World&.
    template <class S>
    S& Service() {
        return *static_cast<S*>(FindOrCreateService(typeid(S), &Detail::CreateService<S>, &Detail::DestroyService<S>));
    }

    // Number of objects whose memory is kept by pins after their destroy.
    std::size_t pinnedDestroyedCount() const { return _graveyard.size(); }

private:
    friend class Behaviour;
    friend class FrameLoop;
    friend class GameObject;
    friend class Transform;
    friend void* Detail::WorldServiceOf(World&, std::type_index, void* (*)(World&), void (*)(void*));

    void* FindOrCreateService(std::type_index type, void* (*create)(World&), void (*destroy)(void*));

    // Used by GameObject, Transform and Behaviour.
    GameObject* CreateGameObject(std::string name, Transform* parent, bool rectTransform);
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnActiveChanged(GameObject& object);
    void OnParentChanged(GameObject& object);

    // Lifecycle passes run by the frame loop.
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();

    struct ServiceSlot {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> instance;
    };

    GameObject* CreateObject(std::string name, Transform* parent, bool rectTransform, bool suspended, Scene* scene);
    void RefreshActivation(GameObject& root);
    void RefreshActivation(const std::vector<GameObject*>& objectsParentsFirst);
    void RefreshComponent(Component& component);
    void RefreshBehaviour(Behaviour& behaviour);
    void CarryOutDestroy(Object& object);
    void CarryOutDestroy(GameObject& object);
    void CarryOutDestroy(Component& component);
    void ReleaseFreed();
    template <class Callback>
    void RunPass(const Callback& callback);
    void DestroySceneNow(Scene& scene);
    void DestroyEverything();
    void AssignScene(GameObject& object, Scene& scene);
    void MarkPendingDestroy(GameObject& object, bool inherited);
    template <class Callback>
    void Invoke(Behaviour& behaviour, const Callback& callback);
    template <class Callback>
    void ForEachEnabledBehaviour(const Callback& callback);

    FrameLoop _loop;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _objects;
    Detail::BehaviourList _updateList;
    Detail::BehaviourList _startQueue;
    std::vector<InstanceHandle> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _freed;      // destroyed this flush, not yet released
    std::vector<std::unique_ptr<Object>> _graveyard;  // destroyed but pinned
    std::vector<std::unique_ptr<Scene>> _unloadedScenes;  // kept: pinned objects may still point at them
    std::vector<ServiceSlot> _services;
    World* _previous = nullptr;
    int _passDepth = 0;  // frees wait while a lifecycle pass or callback holds raw pointers
};

}  // namespace Engine
