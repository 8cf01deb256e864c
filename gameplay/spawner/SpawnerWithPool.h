#pragma once

#include "engine/core/Ref.h"
#include "gameplay/spawner/Detail/SpawnerComponent.h"

namespace CoreFramework::SpawnerModule {

// Spawns from the pool component set in _poolBehaviour (one of the pool components, for
// instance). Without one it logs an error and spawns nothing; disposing disposes the pool.
class SpawnerWithPool : public Detail::SpawnerComponent {
public:
    static void Reflect(Engine::TypeBuilder<SpawnerWithPool>& t);

    void Awake() override;

protected:
    PoolerReference PoolerInUse() override;
    const char* LogTag() const override { return "[SpawnerWithPool]"; }

private:
    Engine::Ref<SceneObjectPooler> _poolBehaviour;
};

}  // namespace CoreFramework::SpawnerModule
