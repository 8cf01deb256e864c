#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

World* g_current = nullptr;

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i)->gameObject(), out);
}

std::vector<GameObject*> Subtree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    return objects;
}

int OrderOf(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour != nullptr ? behaviour->executionOrder() : 0;
}

// Keeps a lifecycle pass from releasing memory that it still walks.
class PassScope {
public:
    explicit PassScope(int& depth) : _depth(depth) { ++_depth; }
    ~PassScope() { --_depth; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    int& _depth;
};

}  // namespace

World::World() : _loop(*this) {
    _previous = g_current;
    g_current = this;
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    _activeScene = _scenes[0].get();
    _persistentScene = _scenes[1].get();
}

World::~World() {
    DestroyEverything();
    while (!_services.empty()) _services.pop_back();
    _graveyard.clear();
    _freed.clear();
    g_current = _previous;
}

World& World::Current() {
    assert(g_current != nullptr && "no current World: create one (the executable and test fixtures do)");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void* World::FindOrCreateService(std::type_index type, void* (*create)(World&), void (*destroy)(void*)) {
    for (ServiceSlot& slot : _services) {
        if (slot.type == type) return slot.instance.get();
    }
    // Made before its slot is added: a service may use other services while it is made.
    void* service = create(*this);
    _services.push_back(ServiceSlot{type, {service, destroy}});
    return service;
}

void* Detail::CurrentWorldService(std::type_index type, void* (*create)(World&), void (*destroy)(void*)) {
    return World::Current().FindOrCreateService(type, create, destroy);
}

// Every lifecycle callback goes through here. Frees wait until it returns: a callback that
// unloads a scene at once may be destroying its own component.
template <class Callback>
void World::Invoke(Behaviour& behaviour, const Callback& callback) {
    PassScope pass(_passDepth);
    try {
        callback(behaviour);
    } catch (...) {
        Log::Exception(std::current_exception(), &behaviour);
    }
}

// --- creation -------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool rectTransform) {
    return CreateObject(std::move(name), parent, rectTransform, false, nullptr);
}

GameObject* World::CreateSuspended(LoaderKey, std::string name, Transform* parent, bool rectTransform, Scene* scene) {
    return CreateObject(std::move(name), parent, rectTransform, true, scene);
}

GameObject* World::CreateObject(std::string name, Transform* parent, bool rectTransform, bool suspended,
                                Scene* scene) {
    if (parent != nullptr && parent->gameObject()._destroying) {
        Log::Error("Cannot create \"" + name + "\" under an object that is being destroyed; created at the root");
        parent = nullptr;
    }
    auto* object = new GameObject(std::move(name));
    object->_storeIndex = _objects.size();
    _objects.emplace_back(object);

    Transform* transform = rectTransform ? new RectTransform() : new Transform();
    transform->_gameObject = object;
    object->_components.emplace_back(transform);
    object->_transform = transform;
    object->_scene = parent != nullptr ? parent->gameObject()._scene : (scene != nullptr ? scene : _activeScene);
    object->_suspended = suspended;
    transform->AttachLast(parent);
    RefreshActivation(*object);
    return object;
}

void World::DiscardSuspended(LoaderKey, const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) CarryOutDestroy(*root);
    ReleaseFreed();
}

void World::ResumeLoaded(LoaderKey, const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> trees;
    for (GameObject* root : roots) CollectSubtree(*root, trees);
    // Children made by CreateSuspended are marked too, not only the roots.
    for (GameObject* object : trees) object->_suspended = false;
    RefreshActivation(trees);
}

// --- activation -----------------------------------------------------------------------------

void World::RefreshActivation(GameObject& root) { RefreshActivation(Subtree(root)); }

void World::RefreshActivation(const std::vector<GameObject*>& objectsParentsFirst) {
    std::vector<std::pair<int, InstanceHandle>> changed;
    for (GameObject* object : objectsParentsFirst) {
        const Transform* parent = object->transform().parent();
        const bool active = object->_activeSelf && !object->_suspended && !object->_destroying &&
                            (parent == nullptr || parent->gameObject()._activeInHierarchy);
        if (active == object->_activeInHierarchy) continue;
        object->_activeInHierarchy = active;
        GameObject::StructureChanged();
        for (const auto& component : object->_components) changed.emplace_back(OrderOf(*component), component->handle());
    }
    std::stable_sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, handle] : changed) {
        if (auto* component = dynamic_cast<Component*>(ObjectRegistry::Find(handle))) RefreshComponent(*component);
    }
}

void World::RefreshComponent(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (component.gameObject()._activeInHierarchy && !component._awoken && !component._destroying) {
        component._awoken = true;
        if (behaviour != nullptr) Invoke(*behaviour, [](Behaviour& b) { b.Awake(); });
    }
    if (behaviour != nullptr) RefreshBehaviour(*behaviour);
}

void World::RefreshBehaviour(Behaviour& behaviour) {
    const bool desired = behaviour._awoken && behaviour._enabled && !behaviour._destroying &&
                         behaviour.gameObject()._activeInHierarchy;
    if (desired == behaviour._enabledState) return;
    behaviour._enabledState = desired;
    GameObject::StructureChanged();
    ++behaviour._listToken;
    if (desired) {
        _updateList.Add(behaviour);
        if (!behaviour._started && !behaviour._startQueued) {
            behaviour._startQueued = true;
            _startQueue.Add(behaviour);
        }
        Invoke(behaviour, [](Behaviour& b) { b.OnEnable(); });
    } else {
        behaviour._startQueued = false;
        Invoke(behaviour, [](Behaviour& b) { b.OnDisable(); });
        auto callbacks = std::move(behaviour._disableCallbacks);
        for (auto& callback : callbacks) {
            Invoke(behaviour, [&callback](Behaviour&) { callback(); });
        }
    }
}

void World::OnComponentAdded(Component& component) { RefreshComponent(component); }
void World::OnEnabledChanged(Behaviour& behaviour) { RefreshBehaviour(behaviour); }
void World::OnActiveChanged(GameObject& object) { RefreshActivation(object); }

void World::AssignScene(GameObject& object, Scene& scene) {
    for (GameObject* o : Subtree(object)) o->_scene = &scene;
}

void World::OnParentChanged(GameObject& object) {
    const Transform* parent = object.transform().parent();
    if (parent != nullptr) AssignScene(object, *parent->gameObject()._scene);
    // A pending destroy follows the hierarchy as it is at the end of the frame: an object moved
    // into a tree marked for destruction goes with it, one moved out stays unless it or an
    // ancestor within it was named by a Destroy call itself.
    const bool parentDoomed = parent != nullptr && parent->gameObject()._destroyRequested;
    if (parentDoomed || object._destroyRequested) MarkPendingDestroy(object, parentDoomed);
    RefreshActivation(object);
}

void World::MarkPendingDestroy(GameObject& object, bool inherited) {
    auto named = [this](const Object& o) {
        return std::find(_destroyQueue.begin(), _destroyQueue.end(), o.handle()) != _destroyQueue.end();
    };
    const bool doomed = inherited || named(object);
    object._destroyRequested = doomed;
    for (const auto& component : object._components) component->_destroyRequested = doomed || named(*component);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) MarkPendingDestroy(t.GetChild(i)->gameObject(), doomed);
}

void World::MoveToPersistentScene(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (root._scene == _persistentScene) return;
    root.transform().DetachFromSiblings();
    AssignScene(root, *_persistentScene);
    root.transform().AttachLast(nullptr);
}

// --- lifecycle passes -----------------------------------------------------------------------

void World::RunPendingStarts() {
    PassScope pass(_passDepth);
    for (Behaviour* behaviour : _startQueue.TakeAll()) {
        behaviour->_startQueued = false;
        if (!behaviour->_enabledState || behaviour->_started || behaviour->_destroyRequested) continue;
        behaviour->_started = true;
        Invoke(*behaviour, [](Behaviour& b) { b.Start(); });
    }
}

void World::RunUpdate() {
    RunPass([](Behaviour& b) { b.Update(); });
}
void World::RunLateUpdate() {
    RunPass([](Behaviour& b) { b.LateUpdate(); });
}
void World::RunFixedUpdate() {
    RunPass([](Behaviour& b) { b.FixedUpdate(); });
}

template <class Callback>
void World::RunPass(const Callback& callback) {
    PassScope pass(_passDepth);
    _updateList.ForEach([&](Behaviour& behaviour) {
        if (!behaviour._started || behaviour._destroyRequested) return;
        Invoke(behaviour, callback);
    });
}

template <class Callback>
void World::ForEachEnabledBehaviour(const Callback& callback) {
    std::vector<InstanceHandle> handles;
    for (const auto& object : _objects) {
        for (const auto& component : object->_components) handles.push_back(component->handle());
    }
    for (InstanceHandle handle : handles) {
        auto* behaviour = dynamic_cast<Behaviour*>(ObjectRegistry::Find(handle));
        if (behaviour != nullptr && behaviour->_enabledState) Invoke(*behaviour, callback);
    }
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachEnabledBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
    ForEachEnabledBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

// --- destruction ----------------------------------------------------------------------------

void World::Destroy(Object* object) {
    if (object == nullptr || object->_destroyRequested || object->_destroyed) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        for (GameObject* o : Subtree(*gameObject)) {
            o->_destroyRequested = true;
            for (const auto& component : o->_components) component->_destroyRequested = true;
        }
    } else if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead", object);
        return;
    } else if (dynamic_cast<Component*>(object) != nullptr) {
        object->_destroyRequested = true;
    } else {
        Log::Error("Destroy: this kind of object is released by its owner, not by Destroy", object);
        return;
    }
    _destroyQueue.push_back(object->handle());
}

void World::FlushDestroyed() {
    while (!_destroyQueue.empty()) {
        std::vector<InstanceHandle> queue;
        queue.swap(_destroyQueue);
        for (InstanceHandle handle : queue) {
            if (Object* object = ObjectRegistry::Find(handle)) CarryOutDestroy(*object);
        }
    }
    ReleaseFreed();
}

void World::CarryOutDestroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        CarryOutDestroy(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        CarryOutDestroy(*component);
    }
}

void World::CarryOutDestroy(GameObject& root) {
    if (root._destroying || root.IsDestroyed()) return;
    const std::vector<GameObject*> objects = Subtree(root);
    for (GameObject* o : objects) {
        o->_destroying = true;
        o->_destroyRequested = true;
        for (const auto& component : o->_components) component->_destroying = true;
    }
    // OnDisable for the whole tree first, then OnDestroy, both parents before children.
    for (GameObject* o : objects) {
        for (const auto& component : o->_components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) RefreshBehaviour(*behaviour);
        }
    }
    for (GameObject* o : objects) {
        for (const auto& component : o->_components) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->_awoken) Invoke(*behaviour, [](Behaviour& b) { b.OnDestroy(); });
        }
    }
    root.transform().DetachFromSiblings();
    for (GameObject* o : objects) {
        for (const auto& component : o->_components) component->MarkDestroyed();
        o->MarkDestroyed();
        o->_activeInHierarchy = false;
        GameObject::StructureChanged();
        // Swap-remove from the store; the object's memory moves to the freed list.
        const std::size_t index = o->_storeIndex;
        std::unique_ptr<GameObject> owned = std::move(_objects[index]);
        if (index + 1 != _objects.size()) {
            _objects[index] = std::move(_objects.back());
            _objects[index]->_storeIndex = index;
        }
        _objects.pop_back();
        _freed.push_back(std::move(owned));
    }
}

void World::CarryOutDestroy(Component& component) {
    if (component._destroying || component.IsDestroyed()) return;
    component._destroying = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        RefreshBehaviour(*behaviour);
        if (behaviour->_awoken) Invoke(*behaviour, [](Behaviour& b) { b.OnDestroy(); });
    }
    component.MarkDestroyed();
    auto& list = component.gameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    _freed.push_back(std::move(*it));
    list.erase(it);
    ++component.gameObject()._componentsVersion;
    GameObject::StructureChanged();
}

void World::ReleaseFreed() {
    if (_passDepth > 0) return;
    _updateList.Compact();
    _startQueue.Compact();
    for (auto& object : _freed) {
        if (object->IsPinned()) _graveyard.push_back(std::move(object));
    }
    _freed.clear();
    std::erase_if(_graveyard, [](const std::unique_ptr<Object>& o) { return !o->IsPinned(); });
}

void World::DestroySceneNow(Scene& scene) {
    const std::vector<GameObject*> roots = scene._roots;
    std::vector<InstanceHandle> handles;
    for (GameObject* root : roots) handles.push_back(root->handle());
    for (InstanceHandle handle : handles) {
        if (auto* root = dynamic_cast<GameObject*>(ObjectRegistry::Find(handle))) CarryOutDestroy(*root);
    }
    ReleaseFreed();
}

Scene& World::CreateScene(std::string name) {
    _scenes.insert(_scenes.end() - 1, std::make_unique<Scene>(std::move(name)));
    return **(_scenes.end() - 2);
}

void World::SetActiveScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end() || &scene == _persistentScene) {
        Log::Error("SetActiveScene: the scene is not loaded or is the persistent scene");
        return;
    }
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
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    _unloadedScenes.push_back(std::move(*it));
    _scenes.erase(it);
    if (_activeScene == &scene) {
        if (_scenes.size() == 1) CreateScene("Untitled");
        _activeScene = _scenes.front().get();
    }
}

void World::DestroyEverything() {
    for (const auto& scene : _scenes) DestroySceneNow(*scene);
    FlushDestroyed();
}

}  // namespace Engine
