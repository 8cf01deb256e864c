/*
 * Serves returned objects at once and otherwise starts an addressable instantiation, whose task
 * completes later. GetAsync can be called directly to skip the returned objects.
 */
#include "gameplay/spawner/PoolerAddressable.h"

#include <stdexcept>
#include <string>

#include "gameplay/spawner/Detail/CyclicIndex.h"

namespace CoreFramework::SpawnerModule {

PoolerAddressable::PoolerAddressable(std::vector<Engine::AssetReference> poolingObjects)
    : _poolingObjects(std::move(poolingObjects)) {}

Engine::Async::Task<Engine::GameObject*> PoolerAddressable::Get() {
    if (Engine::GameObject* reused = _returnedObjects.TakeOldest())
        return Engine::Async::Task<Engine::GameObject*>::FromResult(reused);
    return GetAsync();
}

Engine::Async::Task<Engine::GameObject*> PoolerAddressable::GetAsync() {
    try {
        const int count = static_cast<int>(_poolingObjects.size());
        // The template is chosen before the instantiation starts, so overlapping requests get
        // different turns. A failed instantiation does not give its turn back.
        const int index = GetIndex(count);
        if (index < 0 || index >= count) {
            throw std::out_of_range("[PoolerAddressable] Template " + std::to_string(index) + " of " +
                                    std::to_string(count) + " asked for");
        }
        return _factory.Create(_poolingObjects[static_cast<std::size_t>(index)]);
    } catch (...) {
        return Engine::Async::Task<Engine::GameObject*>::FromException(std::current_exception());
    }
}

void PoolerAddressable::Return(Engine::GameObject* item) {
    _returnedObjects.Add(item);
}

void PoolerAddressable::Dispose() {
    // Both steps are needed: the factory releases the instances, and the list must then forget
    // them. The turn is left as it is.
    _factory.Dispose();
    _returnedObjects.Clear();
}

int PoolerAddressable::GetIndex(int maxValue) {
    return Detail::NextCyclicIndex(_currentObjectIndex, maxValue);
}

}  // namespace CoreFramework::SpawnerModule
