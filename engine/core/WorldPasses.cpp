// World: the lifecycle passes of a frame and the application-wide broadcasts.
#include "engine/core/Detail/PassScope.h"
#include "engine/core/GameObject.h"

namespace Engine {

void World::RunPendingStarts() {
    Detail::PassScope pass(_passDepth);
    for (Behaviour* behaviour : _startQueue.TakeAll()) {
        behaviour->_startQueued = false;
        // A behaviour disabled since it was queued is skipped without being marked as started, so
        // enabling it again queues its Start anew.
        if (!behaviour->_enabledState || behaviour->_started || behaviour->_destroyRequested) continue;
        // Set before the call, so a Start that disables and re-enables its own behaviour does not
        // queue a second one.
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
    Detail::PassScope pass(_passDepth);
    _updateList.ForEach([&](Behaviour& behaviour) {
        // Behaviours join the update list when enabled, which comes before their Start, so those
        // still waiting for it are passed over.
        if (!behaviour._started || behaviour._destroyRequested) return;
        Invoke(behaviour, callback);
    });
}

template <class Callback>
void World::ForEachEnabledBehaviour(const Callback& callback) {
    // Handles are collected first because a callback may create or destroy objects, which grows or
    // reorders _objects. Unlike RunPass, this also reaches enabled behaviours that have not
    // started.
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

}  // namespace Engine
