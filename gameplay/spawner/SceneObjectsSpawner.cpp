/*
 * Builds a pooler from the component's spawner data on Awake and starts a spawner on top of it;
 * without data it logs an error and has neither.
 */
#include "gameplay/spawner/SceneObjectsSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule {

void SceneObjectsSpawner::Reflect(Engine::TypeBuilder<SceneObjectsSpawner>& t) {
    t.Base<Detail::SpawnerComponent>().Field("_spawnerData", &SceneObjectsSpawner::_spawnerData);
}

void SceneObjectsSpawner::Awake() {
    if (!_spawnerData) {
        Engine::Log::Error("[SceneObjectsSpawner] '" + gameObject().name() + "' has no spawner data", this);
        return;
    }
    // The spawner works on the pooler stored in this component, so _pooler must stay in place as
    // long as the spawner is used.
    MakeSpawner(_pooler.emplace(_spawnerData->Objects()));
}

}  // namespace CoreFramework::SpawnerModule
