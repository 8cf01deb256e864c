/*
 * Turns a spawn request into a chain of awaited deliveries. Spawn starts the coroutine, each pass
 * asks the spawner for one object, and the callback hands the result to OnSpawnedObject. Both ways
 * of destroying go through the container first and the pooler second.
 */
#include "gameplay/spawner/Detail/SpawnerComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/spawner/ISpawnableObject.h"

namespace CoreFramework::SpawnerModule::Detail {

void SpawnerComponent::Reflect(Engine::TypeBuilder<SpawnerComponent>& t) {
    t.Field("_onInstantiatedObject", &SpawnerComponent::_onInstantiatedObject)
        .Method("Spawn", &SpawnerComponent::Spawn)
        .Method("OnSpawnedObject", &SpawnerComponent::OnSpawnedObject)
        .Method("DestroySpawnedObject", &SpawnerComponent::DestroySpawnedObject)
        .Method("Dispose", &SpawnerComponent::Dispose);
}

void SpawnerComponent::Spawn(int count) {
    if (count > 0) SpawnAsync(count).Forget();
}

Engine::Async::Task<> SpawnerComponent::SpawnAsync(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested on every pass, because the pooler in use can disappear while an earlier request
        // is awaited.
        if (!_spawner || !PoolerInUse()) {
            Engine::Log::Error(std::string(LogTag()) + " '" + gameObject().name() + "' has no pooler to spawn from", this);
            co_return;
        }
        // The callback holds a handle instead of a bare this, so a delivery arriving after the
        // component was destroyed is dropped.
        co_await _spawner->BeginSpawning([self = Engine::Ref(this)](Engine::GameObject* spawned) {
            if (self) self->OnSpawnedObject(spawned);
        });
    }
}

void SpawnerComponent::OnSpawnedObject(Engine::GameObject* spawnedObject) {
    if (spawnedObject == nullptr) return;  // an exhausted pooler, which logged it
    // The object learns its pooler before the event is raised, so listeners already find it
    // connected.
    if (auto* spawnable = spawnedObject->GetComponent<ISpawnableObject<PoolerReference>>())
        spawnable->SetValue(PoolerInUse());
    _spawnerContainer.SetValue(spawnedObject);
    _onInstantiatedObject.Invoke(spawnedObject);
}

void SpawnerComponent::DestroySpawnedObject(Engine::GameObject* spawnedObject) {
    _spawnerContainer.DestroySpawnedObject(spawnedObject);
    if (SceneObjectPooler* pooler = PoolerInUse().Get()) pooler->Dispose();
}

void SpawnerComponent::Dispose() {
    _spawnerContainer.Dispose();
    if (SceneObjectPooler* pooler = PoolerInUse().Get()) pooler->Dispose();
}

}  // namespace CoreFramework::SpawnerModule::Detail
