// World: creating objects, and activating and enabling them and their components.
#include <algorithm>
#include <utility>

#include "engine/core/Detail/PassScope.h"
#include "engine/core/Detail/Subtree.h"
#include "engine/core/RectTransform.h"

namespace Engine {
namespace {

// Sort key for activation. Components that are not behaviours have no callbacks to order, so they
// take the neutral 0.
int OrderOf(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour != nullptr ? behaviour->executionOrder() : 0;
}

}  // namespace

using Detail::CollectSubtree;
using Detail::Subtree;

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool rectTransform) {
    return CreateObject(std::move(name), parent, rectTransform, false, nullptr);
}

GameObject* World::CreateSuspended(LoaderKey, std::string name, Transform* parent, bool rectTransform, Scene* scene) {
    return CreateObject(std::move(name), parent, rectTransform, true, scene);
}

GameObject* World::CreateObject(std::string name, Transform* parent, bool rectTransform, bool suspended,
                                Scene* scene) {
    // The destroy has already collected its list of objects, so a child added now, for example
    // from an OnDestroy, would not be destroyed with the tree.
    if (parent != nullptr && parent->gameObject()._destroying) {
        Log::Error("Cannot create \"" + name + "\" under an object that is being destroyed; created at the root");
        parent = nullptr;
    }
    auto* object = new GameObject(std::move(name));
    // The index must match the slot the object is about to take, because CarryOutDestroy uses it
    // to find the object in _objects without a search.
    object->_storeIndex = _objects.size();
    _objects.emplace_back(object);

    Transform* transform = rectTransform ? new RectTransform() : new Transform();
    transform->_gameObject = object;
    object->_components.emplace_back(transform);
    object->_transform = transform;
    // A parent's scene wins over the scene argument, so a tree never starts out split between
    // scenes; the argument counts only for roots.
    object->_scene = parent != nullptr ? parent->gameObject()._scene : (scene != nullptr ? scene : _activeScene);
    object->_suspended = suspended;
    transform->AttachLast(parent);
    // Comes last because activation reads the parent link and may run callbacks, which need the
    // transform and scene in place. A suspended object stays inactive here.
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

void World::RefreshActivation(GameObject& root) { RefreshActivation(Subtree(root)); }

// Works in two phases: first every active flag is updated, then the components of the changed
// objects are refreshed. Parents must come first, since a child's result reads its parent's new
// flag. Callbacks therefore see the whole list already switched.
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
    // The sort is stable so that equal orders keep hierarchy order: components with orders 0, -10,
    // 0 run as -10, then the two zeros as they were collected.
    std::stable_sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, handle] : changed) {
        // Looked up again by handle because an earlier callback in this loop may have destroyed
        // the component.
        if (auto* component = dynamic_cast<Component*>(ObjectRegistry::Find(handle))) RefreshComponent(*component);
    }
}

void World::RefreshComponent(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (component.gameObject()._activeInHierarchy && !component._awoken && !component._destroying) {
        // Set before the call so that a refresh triggered from within Awake cannot run it a second
        // time. Awake does not depend on _enabled; a disabled behaviour on an active object still
        // gets it.
        component._awoken = true;
        if (behaviour != nullptr) Invoke(*behaviour, [](Behaviour& b) { b.Awake(); });
    }
    if (behaviour != nullptr) RefreshBehaviour(*behaviour);
}

// The one place where OnEnable and OnDisable are decided. It compares the wanted state with
// _enabledState and does nothing when they agree, so callers may call it after any change, even a
// redundant one.
void World::RefreshBehaviour(Behaviour& behaviour) {
    const bool desired = behaviour._awoken && behaviour._enabled && !behaviour._destroying &&
                         behaviour.gameObject()._activeInHierarchy;
    if (desired == behaviour._enabledState) return;
    // Recorded before any callback, so an OnEnable that disables its own behaviour gets a matching
    // OnDisable from the nested call.
    behaviour._enabledState = desired;
    GameObject::StructureChanged();
    ++behaviour._listToken;
    if (desired) {
        _updateList.Add(behaviour);
        // Start runs once in a behaviour's life, so enabling it again after that only returns it
        // to the update list.
        if (!behaviour._started && !behaviour._startQueued) {
            behaviour._startQueued = true;
            _startQueue.Add(behaviour);
        }
        Invoke(behaviour, [](Behaviour& b) { b.OnEnable(); });
    } else {
        behaviour._startQueued = false;
        Invoke(behaviour, [](Behaviour& b) { b.OnDisable(); });
        // Taken off the behaviour before they run, so a callback that registers another does not
        // change the container being iterated.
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

// An object moved to the root keeps the scene it had. Scene and destroy marks are settled before
// the activation refresh, whose callbacks may read them.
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

void World::MoveToPersistentScene(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (root._scene == _persistentScene) return;
    // The root is detached while _scene still names the old scene and attached once it names the
    // new one. Activation does not depend on the scene, so it is not refreshed.
    root.transform().DetachFromSiblings();
    AssignScene(root, *_persistentScene);
    root.transform().AttachLast(nullptr);
}

}  // namespace Engine
