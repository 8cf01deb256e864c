#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace CoreFramework::CommonBehaviourModule::Detail {

// Fills an empty configurator field with the component of its type on the configurator's own
// object, as editing the configurator would.
template <class T>
void TakeOwnComponentIfEmpty(Engine::Ref<T>& field, const Engine::Behaviour& owner) {
    if (!field) field = owner.GetComponent<T>();
}

// The configured component, or null after an error naming `tag` when there is none.
template <class T>
T* ConfiguredOrLog(const Engine::Ref<T>& field, const char* tag, const Engine::Behaviour& owner) {
    T* component = field.Get();
    if (component == nullptr) Engine::Log::Error(std::string("[") + tag + "] Nothing to configure", &owner);
    return component;
}

}  // namespace CoreFramework::CommonBehaviourModule::Detail
