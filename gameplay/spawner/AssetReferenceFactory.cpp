/*
 * Starts addressable instantiations and records their handles for a later release.
 */
#include "gameplay/spawner/AssetReferenceFactory.h"

#include "engine/platform/Addressables.h"

namespace CoreFramework::SpawnerModule {

AssetReferenceFactory::AssetReferenceFactory() {
    Engine::Addressables::InitializeAsync();
}

Engine::Async::Task<Engine::GameObject*> AssetReferenceFactory::Create(const Engine::AssetReference& asset) {
    Engine::AsyncOperationHandle<Engine::GameObject> handle = Engine::Addressables::InstantiateAsync(asset);
    // Recorded before completion, so Dispose also covers instantiations still running.
    _operations.push_back(handle);
    return handle.ToTask();
}

void AssetReferenceFactory::Dispose() {
    for (const auto& handle : _operations) {
        if (handle.IsValid()) Engine::Addressables::Release(handle);
    }
    // Emptying the list means a second Dispose releases nothing twice.
    _operations.clear();
}

}  // namespace CoreFramework::SpawnerModule
