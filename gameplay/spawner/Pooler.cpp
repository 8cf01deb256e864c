/*
 * Serves a request from the returned objects or, when none is left, by copying the next template.
 * Errors on the way are put into the task, so a caller meets them at GetResult and not at Get.
 */
#include "gameplay/spawner/Pooler.h"

#include <stdexcept>
#include <string>

#include "gameplay/spawner/Detail/CyclicIndex.h"

namespace CoreFramework::SpawnerModule {

Pooler::Pooler(std::vector<SceneObjectTemplate> poolingObjects) : _poolingObjects(std::move(poolingObjects)) {}

Engine::Async::Task<Engine::GameObject*> Pooler::Get() {
    try {
        Engine::GameObject* reused = _returnedObjects.TakeOldest();
        // Create runs only when nothing can be reused, which keeps the turn still during reuse.
        return Engine::Async::Task<Engine::GameObject*>::FromResult(reused != nullptr ? reused : Create());
    } catch (...) {
        return Engine::Async::Task<Engine::GameObject*>::FromException(std::current_exception());
    }
}

void Pooler::Return(Engine::GameObject* item) {
    _returnedObjects.Add(item);
}

int Pooler::GetIndex(int maxValue) {
    return Detail::NextCyclicIndex(_currentObjectIndex, maxValue);
}

Engine::GameObject* Pooler::Create() {
    const int count = static_cast<int>(_poolingObjects.size());
    const int index = GetIndex(count);
    // GetIndex can be overridden, so its answer is checked before use. With no templates every
    // index fails here.
    if (index < 0 || index >= count) {
        throw std::out_of_range("[Pooler] Template " + std::to_string(index) + " of " + std::to_string(count) +
                                " asked for");
    }
    return _factory.Create(_poolingObjects[static_cast<std::size_t>(index)]);
}

}  // namespace CoreFramework::SpawnerModule
