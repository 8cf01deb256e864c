#pragma once

#include "engine/async/IDisposable.h"

namespace CoreFramework::SpawnerModule {

// A spawner component: spawns objects on request and can destroy what it spawned.
template <class T>
class ISpawnerBehaviour : public Engine::Async::IDisposable {
public:
    virtual void Spawn(int count) = 0;
    virtual void OnSpawnedObject(T spawnedObject) = 0;
    virtual void DestroySpawnedObject(T spawnedObject) = 0;
};

}  // namespace CoreFramework::SpawnerModule
