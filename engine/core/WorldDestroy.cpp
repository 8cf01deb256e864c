// World: destroying objects and components at the end of the frame, and keeping the memory of
// pinned ones.
#include <algorithm>

#include "engine/core/Detail/PassScope.h"
#include "engine/core/Detail/Subtree.h"

namespace Engine {

using Detail::Subtree;

// Only marks and queues: no callback runs and no memory is released until the flush. The whole
// subtree is marked at once, so the lifecycle passes skip its behaviours from here on, but only
// the named object's handle is queued.
void World::Destroy(Object* object) {
    if (object == nullptr || object->_destroyRequested || object->_destroyed) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        for (GameObject* o : Subtree(*gameObject)) {
            o->_destroyRequested = true;
            for (const auto& component : o->_components) component->_destroyRequested = true;
        }
    } else if (dynamic_cast<Transform*>(object) != nullptr) {
        // Tested before the general Component case, since a Transform is a component too and would
        // otherwise be queued on its own.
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
        // Callbacks run below may call Destroy, which appends to _destroyQueue. Swapping keeps the
        // vector being iterated unchanged, and the outer loop picks up the additions in the same
        // flush.
        queue.swap(_destroyQueue);
        for (InstanceHandle handle : queue) {
            if (Object* object = ObjectRegistry::Find(handle)) CarryOutDestroy(*object);
        }
    }
    ReleaseFreed();
}

// Recomputes the marks from what the queue names. If A was destroyed and its child B is then moved
// to the root, inherited is false and only A's handle is queued, so B and its components are
// unmarked.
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
        // Set on the whole tree before any callback: RefreshBehaviour then treats its behaviours
        // as due for disabling, a nested destroy of these objects returns early, and CreateObject
        // refuses them as parents.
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
            // A behaviour that never awoke gets no OnDestroy, which is why DiscardSuspended can
            // share this path without running callbacks.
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
        // With 5 objects and index 1, the object in slot 4 moves to slot 1 and its _storeIndex
        // becomes 1. When the destroyed object is itself the last, its slot is already empty and
        // must not be dereferenced.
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
    // Ownership moves to _freed instead of ending here, so the component reference still works in
    // the lines below.
    _freed.push_back(std::move(*it));
    list.erase(it);
    ++component.gameObject()._componentsVersion;
    GameObject::StructureChanged();
}

void World::ReleaseFreed() {
    // Inside a pass the objects simply stay in _freed until a later call at depth zero.
    if (_passDepth > 0) return;
    _updateList.Compact();
    _startQueue.Compact();
    for (auto& object : _freed) {
        if (object->IsPinned()) _graveyard.push_back(std::move(object));
    }
    _freed.clear();
    // Also releases objects kept by an earlier call whose pins have since gone.
    std::erase_if(_graveyard, [](const std::unique_ptr<Object>& o) { return !o->IsPinned(); });
}

}  // namespace Engine
