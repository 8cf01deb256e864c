#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "gameplay/spawner/ISpawnableObject.h"
#include "gameplay/spawner/PoolerReference.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::SpawnerModule {

// Put on a pooled object: remembers the pooler a spawner delivered it from, and returns the
// object there on ResetToDefault.
class SpawnableObject : public Engine::Behaviour, public ISpawnableObject<PoolerReference> {
public:
    static void Reflect(Engine::TypeBuilder<SpawnableObject>& t);

    // Stores the pooler, then raises _onInitialized.
    void SetValue(PoolerReference value) override;
    // Returns the object to its pooler, then raises _onResetedToDefault. Without a pooler (the
    // object was not delivered by a spawner, or its pooler is gone) it warns and does nothing.
    void ResetToDefault() override;

private:
    Engine::Event<> _onInitialized;
    Engine::Event<> _onResetedToDefault;
    PoolerReference _pooler;
};

}  // namespace CoreFramework::SpawnerModule
