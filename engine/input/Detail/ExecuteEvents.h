#pragma once

#include <exception>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine::EventSystems::Detail {

// Whether a component takes events now: not being destroyed, and active and enabled when it is
// a behaviour.
inline bool Receives(const Component& component) {
    if (component.IsDestroyRequested()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && Receives(*component)) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a receiving Handler, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls (handler.*method)(data) on every receiving Handler of the object, over the list as it was
// before the first call. A handler that throws is logged; the others still run.
template <class Handler, class Data>
void Execute(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
    if (object == nullptr) return;
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && Receives(*component))
            targets.emplace_back(component.get());
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || !Receives(*component)) continue;
        try {
            (dynamic_cast<Handler*>(component)->*method)(data);
        } catch (...) {
            Log::Exception(std::current_exception(), component);
        }
    }
}

// Sends to the nearest handler up from `object`; returns the object that received it, or null.
template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = GetEventHandler<Handler>(object);
    Execute(target, data, method);
    return target;
}

}  // namespace Engine::EventSystems::Detail
