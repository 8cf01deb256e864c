#pragma once

#include <algorithm>

#include "engine/core/World.h"
#include "gameplay/spawner/ISpawnerContainer.h"

namespace CoreFramework::SpawnerModule {

// The objects a spawner delivered, in delivery order, each once. Destroyed objects read as none
// in the list until Dispose.
template <class T>
class SpawnerContainer : public ISpawnerContainer<T> {
public:
    using typename ISpawnerContainer<T>::Records;

    SpawnerContainer() { _spawnedObjects.reserve(10); }

    // Records `item` unless it is null or recorded already.
    void SetValue(T item) override {
        if (item == nullptr || Find(item) != _spawnedObjects.end()) return;
        _spawnedObjects.emplace_back(item);
    }
    // Forgets `item` and, when it was recorded, destroys it (at the end of the frame).
    void DestroySpawnedObject(T item) override {
        const auto found = Find(item);
        if (item == nullptr || found == _spawnedObjects.end()) return;
        _spawnedObjects.erase(found);
        Engine::World::Current().Destroy(item);
    }
    // The live list itself.
    const Records& GetSpawnedObjects() const override { return _spawnedObjects; }
    // Destroys every recorded object still alive, in order, and forgets them all.
    void Dispose() override {
        for (const auto& item : _spawnedObjects) {
            if (item) Engine::World::Current().Destroy(item.Get());
        }
        _spawnedObjects.clear();
    }

private:
    typename Records::iterator Find(T item) {
        return std::ranges::find_if(_spawnedObjects, [item](const auto& recorded) { return recorded.Get() == item; });
    }

    Records _spawnedObjects;
};

}  // namespace CoreFramework::SpawnerModule
