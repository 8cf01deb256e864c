#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/spawner/ISpawnerBehaviour.h"
#include "gameplay/spawner/PoolerReference.h"
#include "gameplay/spawner/Spawner.h"
#include "gameplay/spawner/SpawnerContainer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::SpawnerModule::Detail {

// What the spawner components share. Spawn(n) asks the pooler in use for n objects strictly one
// after another; each object delivered is told its pooler (when it is spawnable), recorded in
// the container and announced by _onInstantiatedObject. A null object (an exhausted pooler) is
// neither recorded nor announced, and the spawning goes on. A failing request ends the spawning,
// logged as an error. The component never disposes itself: its owner calls Dispose.
class SpawnerComponent : public Engine::Behaviour,
                         public ISpawnerBehaviour<Engine::GameObject*> {
public:
    static void Reflect(Engine::TypeBuilder<SpawnerComponent>& t);

    // Starts the spawning without waiting for it; a count of 0 or less spawns nothing. With a
    // pooler whose Get completes at once every object is delivered before Spawn returns.
    void Spawn(int count) override;
    void OnSpawnedObject(Engine::GameObject* spawnedObject) override;
    // Destroys `spawnedObject` when it was recorded, then disposes the pooler in use either way.
    void DestroySpawnedObject(Engine::GameObject* spawnedObject) override;
    // Destroys every recorded object, then disposes the pooler in use.
    void Dispose() override;

    // The spawner's state; valid while the component lives (empty before it woke).
    const Spawner<Engine::GameObject*>* spawner() const { return _spawner ? &*_spawner : nullptr; }
    SpawnerContainer<Engine::GameObject*>& Container() { return _spawnerContainer; }

protected:
    // The pooler in use and the object that bounds its life, or none (a missing pool: logged by
    // the caller). Valid for the current call.
    virtual PoolerReference PoolerInUse() = 0;
    // Makes the spawner over the pooler in use; call from Awake once the pooler exists.
    void MakeSpawner(SceneObjectPooler& pooler) { _spawner.emplace(pooler); }
    virtual const char* LogTag() const = 0;

private:
    Engine::Async::Task<> SpawnAsync(int count);

    EngineExtensionsModule::InspectorEventExtensions::InspectorSceneObjectEvent _onInstantiatedObject;
    SpawnerContainer<Engine::GameObject*> _spawnerContainer;
    std::optional<Spawner<Engine::GameObject*>> _spawner;
};

}  // namespace CoreFramework::SpawnerModule::Detail
