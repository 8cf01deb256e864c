/*
 * Gives a scene object a pool of addressable keys: content fills the reflected fields, and Awake
 * combines the data's keys with the randomizer into the pooler.
 */
#include "gameplay/spawner/RandomizerAddressableReferencesPool.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::SpawnerModule {

void RandomizerAddressableReferencesPool::Reflect(Engine::TypeBuilder<RandomizerAddressableReferencesPool>& t) {
    t.Base<Detail::PoolComponent>()
        .Field("_spawnerData", &RandomizerAddressableReferencesPool::_spawnerData)
        .Field("_randomizer", &RandomizerAddressableReferencesPool::_randomizer)
        .Field("_onObjectReturnedPool", &RandomizerAddressableReferencesPool::_onObjectReturnedPool);
}

// Without spawner data it logs an error and leaves _pooler unbuilt. A missing randomizer is not
// checked here; it shows only later, when the pooler is asked for an object.
void RandomizerAddressableReferencesPool::Awake() {
    if (!_spawnerData) {
        Engine::Log::Error("[RandomizerAddressableReferencesPool] '" + gameObject().name() + "' has no spawner data", this);
        return;
    }
    _pooler.emplace(_spawnerData->Objects(), _randomizer);
}

}  // namespace CoreFramework::SpawnerModule
