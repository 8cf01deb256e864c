/*
 * On waking, builds the pooler from the objects listed in the spawner data and passes it to
 * MakeSpawner; without data it logs an error and does neither.
 */
#include "gameplay/spawner/AddressableSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule {

void AddressableSpawner::Reflect(Engine::TypeBuilder<AddressableSpawner>& t) {
    t.Base<Detail::SpawnerComponent>().Field("_spawnerData", &AddressableSpawner::_spawnerData);
}

void AddressableSpawner::Awake() {
    if (!_spawnerData) {
        Engine::Log::Error("[AddressableSpawner] '" + gameObject().name() + "' has no spawner data", this);
        return;
    }
    MakeSpawner(_pooler.emplace(_spawnerData->Objects()));
}

}  // namespace CoreFramework::SpawnerModule
