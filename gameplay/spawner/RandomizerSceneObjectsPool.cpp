/*
 * Gives a scene object a pool of template copies: content fills the reflected fields, and Awake
 * combines the data's templates with the randomizer into the pooler.
 */
#include "gameplay/spawner/RandomizerSceneObjectsPool.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::SpawnerModule {

void RandomizerSceneObjectsPool::Reflect(Engine::TypeBuilder<RandomizerSceneObjectsPool>& t) {
    t.Base<Detail::PoolComponent>()
        .Field("_spawnerData", &RandomizerSceneObjectsPool::_spawnerData)
        .Field("_randomizer", &RandomizerSceneObjectsPool::_randomizer)
        .Field("_onObjectReturnedPool", &RandomizerSceneObjectsPool::_onObjectReturnedPool);
}

// Without spawner data the pooler is not built and an error names the object. The randomizer is
// passed on unchecked, so its absence surfaces at the first copy.
void RandomizerSceneObjectsPool::Awake() {
    if (!_spawnerData) {
        Engine::Log::Error("[RandomizerSceneObjectsPool] '" + gameObject().name() + "' has no spawner data", this);
        return;
    }
    _pooler.emplace(_spawnerData->Objects(), _randomizer);
}

}  // namespace CoreFramework::SpawnerModule
