#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/SpawnerComponent.h"
#include "gameplay/spawner/Pooler.h"

namespace CoreFramework::SpawnerModule {

// Spawns copies of the templates of _spawnerData in turn, through a Pooler it builds when it
// wakes (without data it logs an error and spawns nothing).
class SceneObjectsSpawner : public Detail::SpawnerComponent {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectsSpawner>& t);

    void Awake() override;

protected:
    PoolerReference PoolerInUse() override { return _pooler ? PoolerReference(*_pooler, *this) : PoolerReference(); }
    const char* LogTag() const override { return "[SceneObjectsSpawner]"; }

private:
    Engine::Ref<Datas::BaseSpawnerData<SceneObjectTemplate>> _spawnerData;
    std::optional<Pooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule
