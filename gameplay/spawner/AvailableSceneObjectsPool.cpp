/*
 * Builds a new pooler from the templates of the spawner data and the configured randomizer each
 * time SetValue succeeds; the base component forwards its calls to that pooler.
 */
#include "gameplay/spawner/AvailableSceneObjectsPool.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::SpawnerModule {

void AvailableSceneObjectsPool::Reflect(Engine::TypeBuilder<AvailableSceneObjectsPool>& t) {
    t.Base<Detail::PoolComponent>()
        .Field("_randomizer", &AvailableSceneObjectsPool::_randomizer)
        .Field("_onObjectReturnedPool", &AvailableSceneObjectsPool::_onObjectReturnedPool)
        .Method("SetValue", &AvailableSceneObjectsPool::SetValue);
}

void AvailableSceneObjectsPool::SetValue(Datas::BaseSpawnerData<SceneObjectTemplate>* value) {
    if (value == nullptr) {
        Engine::Log::Error("[AvailableSceneObjectsPool] '" + gameObject().name() + "' was given no spawner data", this);
        return;
    }
    // Must come before emplace, which ends the old pooler together with its records of the copies
    // it made.
    if (_pooler) _pooler->Dispose();
    _pooler.emplace(value->Objects(), _randomizer);
}

}  // namespace CoreFramework::SpawnerModule
