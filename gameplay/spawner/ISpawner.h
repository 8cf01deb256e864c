#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace CoreFramework::SpawnerModule {

// Asks a pooler for one object and delivers it.
template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;
    virtual bool IsSpawning() const = 0;
    virtual Engine::Async::Task<> BeginSpawning(std::function<void(T)> onInstantiatedObject) = 0;
};

}  // namespace CoreFramework::SpawnerModule
