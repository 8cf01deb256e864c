/*
 * Spawns from a pool that belongs to another component instead of building its own; without one,
 * Awake logs an error and makes no spawner.
 */
#include "gameplay/spawner/SpawnerWithPool.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule {

void SpawnerWithPool::Reflect(Engine::TypeBuilder<SpawnerWithPool>& t) {
    t.Base<Detail::SpawnerComponent>().Field("_poolBehaviour", &SpawnerWithPool::_poolBehaviour);
}

void SpawnerWithPool::Awake() {
    if (!_poolBehaviour) {
        Engine::Log::Error("[SpawnerWithPool] '" + gameObject().name() + "' has no pool", this);
        return;
    }
    MakeSpawner(*_poolBehaviour);
}

// Pairs the pool's interface with the engine object behind it. Without a pool the reference is
// empty, and a SpawnableObject given it can only warn on ResetToDefault.
PoolerReference SpawnerWithPool::PoolerInUse() {
    SceneObjectPooler* pool = _poolBehaviour.Get();
    return pool != nullptr ? PoolerReference(*pool, *Engine::Detail::AsObject(pool)) : PoolerReference();
}

}  // namespace CoreFramework::SpawnerModule
