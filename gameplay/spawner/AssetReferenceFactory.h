#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AsyncOperationHandle.h"
#include "gameplay/spawner/IFactoryAssetReferences.h"

namespace CoreFramework::SpawnerModule {

// Instantiates addressable prefabs as root objects and keeps the handle of every instantiation it
// started, so Dispose can release (and so destroy) every instance it made. Construction starts the
// addressable system's initialisation without waiting for it.
class AssetReferenceFactory : public IFactoryAssetReferences<Engine::Async::Task<Engine::GameObject*>> {
public:
    AssetReferenceFactory();

    // Completes with the new instance in a later frame; faults with the addressable system's
    // AddressableException when the instantiation fails, and ends cancelled when Dispose releases
    // it first. The handle is kept either way.
    Engine::Async::Task<Engine::GameObject*> Create(const Engine::AssetReference& asset) override;
    // Releases every handle still valid, in order, and forgets them all.
    void Dispose() override;

    const std::vector<Engine::AsyncOperationHandle<Engine::GameObject>>& Operations() const { return _operations; }

private:
    std::vector<Engine::AsyncOperationHandle<Engine::GameObject>> _operations;
};

}  // namespace CoreFramework::SpawnerModule
