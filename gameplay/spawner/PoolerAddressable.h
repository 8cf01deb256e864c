#pragma once

#include <vector>

#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/AssetReferenceFactory.h"
#include "gameplay/spawner/Detail/ReturnedObjects.h"
#include "gameplay/spawner/IPooler.h"

namespace CoreFramework::SpawnerModule {

// Pooler's rule over addressable prefabs: returned objects first (at once), otherwise an
// instance of the templates in turn, completed in a later frame. It owns every instance it made
// through its factory. Overlapping requests each choose their template when they are made.
class PoolerAddressable : public SceneObjectPooler {
public:
    explicit PoolerAddressable(std::vector<Engine::AssetReference> poolingObjects);

    Engine::Async::Task<Engine::GameObject*> Get() override;
    // A new instance of the next template. Faults with std::out_of_range when there is no template
    // and with the addressable system's error when the instantiation fails.
    Engine::Async::Task<Engine::GameObject*> GetAsync();
    void Return(Engine::GameObject* item) override;
    // Releases every instance ever made (also those the scene still uses) and forgets the
    // returned objects.
    void Dispose() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& ReturnedObjects() const { return _returnedObjects.Items(); }

protected:
    virtual int GetIndex(int maxValue);

private:
    std::vector<Engine::AssetReference> _poolingObjects;
    Detail::ReturnedObjects _returnedObjects;
    AssetReferenceFactory _factory;
    int _currentObjectIndex = -1;
};

}  // namespace CoreFramework::SpawnerModule
