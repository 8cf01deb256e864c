#pragma once

#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/Detail/DataSpawnerComponent.h"
#include "gameplay/spawner/PoolerAddressable.h"

namespace CoreFramework::SpawnerModule {

// Spawns instances of the addressable prefabs of _spawnerData in turn, through its own
// PoolerAddressable; disposing releases every instance that pooler made.
class AddressableSpawner : public Detail::DataSpawnerComponent<Engine::AssetReference, PoolerAddressable> {
public:
    static void Reflect(Engine::TypeBuilder<AddressableSpawner>& t) {
        t.Base<Detail::DataSpawnerComponent<Engine::AssetReference, PoolerAddressable>>();
    }

protected:
    const char* LogTag() const override { return "[AddressableSpawner]"; }
};

}  // namespace CoreFramework::SpawnerModule
