#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/SpawnerComponent.h"
#include "gameplay/spawner/PoolerAddressable.h"

namespace CoreFramework::SpawnerModule {

// Spawns instances of the addressable prefabs of _spawnerData in turn, through a
// PoolerAddressable it builds when it wakes (without data it logs an error and spawns nothing).
// Disposing releases every instance its pooler made.
class AddressableSpawner : public Detail::SpawnerComponent {
public:
    static void Reflect(Engine::TypeBuilder<AddressableSpawner>& t);

    void Awake() override;

protected:
    PoolerReference PoolerInUse() override { return _pooler ? PoolerReference(*_pooler, *this) : PoolerReference(); }
    const char* LogTag() const override { return "[AddressableSpawner]"; }

private:
    Engine::Ref<Datas::BaseSpawnerData<Engine::AssetReference>> _spawnerData;
    std::optional<PoolerAddressable> _pooler;
};

}  // namespace CoreFramework::SpawnerModule
