#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/BaseSpawnerData.h"

namespace CoreFramework::SpawnerModule::Datas {

// Addressable keys of prefabs to instantiate: {"$type": "...AddressableSpawnerData", "_objects": ["Germ"]}.
class AddressableSpawnerData : public BaseSpawnerData<Engine::AssetReference> {
public:
    static void Reflect(Engine::TypeBuilder<AddressableSpawnerData>& t) {
        t.Base<BaseSpawnerData<Engine::AssetReference>>();
    }
};

}  // namespace CoreFramework::SpawnerModule::Datas
