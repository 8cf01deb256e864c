/*
 * Links a pooled object to the pooler that delivered it, so the object can send itself back, and
 * raises an event after each of the two steps.
 */
#include "gameplay/spawner/SpawnableObject.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::SpawnerModule {

void SpawnableObject::Reflect(Engine::TypeBuilder<SpawnableObject>& t) {
    t.Field("_onInitialized", &SpawnableObject::_onInitialized)
        .Field("_onResetedToDefault", &SpawnableObject::_onResetedToDefault)
        .Method("ResetToDefault", &SpawnableObject::ResetToDefault);
}

void SpawnableObject::SetValue(PoolerReference value) {
    // Stored before the event, so a listener that calls ResetToDefault at once already finds the
    // pooler.
    _pooler = value;
    _onInitialized.Invoke();
}

void SpawnableObject::ResetToDefault() {
    SceneObjectPooler* pooler = _pooler.Get();
    if (pooler == nullptr) {
        Engine::Log::Warning("[SpawnableObject] '" + gameObject().name() + "' has no pooler to return to", this);
        return;
    }
    // Returning comes first: the pool's own return event is raised before _onResetedToDefault, and
    // listeners of the latter run when the object is already back.
    pooler->Return(&gameObject());
    _onResetedToDefault.Invoke();
}

}  // namespace CoreFramework::SpawnerModule
