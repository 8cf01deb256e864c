#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ObjectRegistry.h"

namespace Engine::Async {
class IDisposable;
}

namespace Engine::DI {
class Container;
class IAsyncStartable;
class IInitializable;
class IStartable;
class ITickable;
}  // namespace Engine::DI

namespace Engine::DI::Detail {

using Cast = void* (*)(void* implementation);

// One single-instance registration, type-erased. Built by ContainerBuilder, owned by the
// Container.
struct Registration {
    std::type_index type = typeid(void);
    std::string typeName;
    std::string key;
    std::vector<std::pair<std::type_index, Cast>> exposures;  // as what it can be resolved
    bool exposedExplicitly = false;

    // Type and factory registrations create the instance (owned); instance registrations hold it.
    std::function<void*(Container& container)> create;
    void (*destroy)(void* instance) = nullptr;
    void* instance = nullptr;
    InstanceHandle object = kNoHandle;  // an engine object given as the instance: held weakly
    bool creating = false;

    // The start-up steps it joins (null when it does not), and its disposal.
    IInitializable* (*asInitializable)(void*) = nullptr;
    IStartable* (*asStartable)(void*) = nullptr;
    IAsyncStartable* (*asAsyncStartable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    Async::IDisposable* (*asDisposable)(void*) = nullptr;

    bool JoinsStartUp() const { return asInitializable || asStartable || asAsyncStartable || asTickable; }
};

}  // namespace Engine::DI::Detail
