/*
 * Builds the addressable pool on waking, from keys requested once from the provider. Until then,
 * or without a provider, the pool stays empty and InnerPooler gives null.
 */
#include "gameplay/spawner/AssetReferencePool.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule {

void AssetReferencePool::Reflect(Engine::TypeBuilder<AssetReferencePool>& t) {
    t.Base<Detail::PoolComponent>().Field("_provider", &AssetReferencePool::_provider);
}

void AssetReferencePool::Awake() {
    if (!_provider) {
        Engine::Log::Error("[AssetReferencePool] '" + gameObject().name() + "' has no provider of addressable keys", this);
        return;
    }
    _pool.emplace(_provider->Get());
}

}  // namespace CoreFramework::SpawnerModule
