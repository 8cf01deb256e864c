/*
 * Hands out at most one instance per template, chosen by a randomizer among the templates whose
 * object is not in use. Get moves an id from the available list to the occupied map, and Return
 * moves it back near its old place. Instances are kept by template id and given out again, until
 * Dispose destroys them and makes every id available.
 */
#include "gameplay/spawner/AvailablePooler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace CoreFramework::SpawnerModule {
AvailablePooler::AvailablePooler(std::vector<SceneObjectTemplate> poolingObjects,
                                 Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> randomizer)
    : _randomizer(std::move(randomizer)) {
    for (SceneObjectTemplate& objectTemplate : poolingObjects) {
        const Engine::Object* source = objectTemplate.source().Get();
        if (source == nullptr) {
            Engine::Log::Warning("[AvailablePooler] An empty template is skipped");
            continue;
        }
        const int id = source->GetInstanceID();
        if (std::ranges::find(_templateIds, id) != _templateIds.end()) {
            Engine::Log::Warning("[AvailablePooler] '" + source->name() + "' is listed twice; it is taken once", source);
            continue;
        }
        // The two lists grow together, so a template and its id share one index; Get relies on
        // this.
        _templateIds.push_back(id);
        _poolingObjects.push_back(std::move(objectTemplate));
    }
    GenerateAvailableId();
}

Engine::Async::Task<Engine::GameObject*> AvailablePooler::Get() {
    using Result = Engine::Async::Task<Engine::GameObject*>;
    const int count = static_cast<int>(_availableIds.size());
    if (count == 0) {
        Engine::Log::Error("[AvailablePooler] Every object is handed out: none is left to give");
        return Result::FromResult(static_cast<Engine::GameObject*>(nullptr));
    }
    if (!_randomizer) {
        Engine::Log::Error("[AvailablePooler] No randomizer to choose an object");
        return Result::FromResult(static_cast<Engine::GameObject*>(nullptr));
    }
    // The number of free ids changes with each Get and Return, so the limit is set before every
    // draw.
    _randomizer->SetMax(count);
    const int index = _randomizer->GetIndex();
    // A bad index or a failed creation reaches the caller as a faulted task.
    try {
        if (index < 0 || index >= count) {
            throw std::out_of_range("[AvailablePooler] The randomizer chose " + std::to_string(index) + " of " +
                                    std::to_string(count) + " available objects");
        }
        const int id = _availableIds[static_cast<std::size_t>(index)];
        // The drawn index counts free ids, not templates. With templates 7, 8, 9 and 7 in use,
        // index 0 means id 8, which is at template position 1.
        const auto position = std::ranges::find(_templateIds, id) - _templateIds.begin();
        // Creation comes before the bookkeeping, so if it throws, the id stays available.
        Engine::GameObject* instance = InstanceOf(id, _poolingObjects[static_cast<std::size_t>(position)]);
        _occupiedQueues[id] = index;
        _availableIds.erase(_availableIds.begin() + index);
        return Result::FromResult(instance);
    } catch (...) {
        return Result::FromException(std::current_exception());
    }
}

// Reuses the kept instance while it is alive; one destroyed elsewhere is replaced by a new one
// under the same id.
Engine::GameObject* AvailablePooler::InstanceOf(int id, const SceneObjectTemplate& objectTemplate) {
    if (const auto kept = _spawnedObject.find(id); kept != _spawnedObject.end() && kept->second) return kept->second.Get();
    Engine::GameObject* instance = _factory.Create(objectTemplate);
    _spawnedObject[id] = instance;
    return instance;
}

// Changes only the bookkeeping; the object itself is neither hidden nor moved here. The null test
// stops a null item from matching an entry whose instance is gone.
void AvailablePooler::Return(Engine::GameObject* item) {
    const auto spawned = std::ranges::find_if(
        _spawnedObject, [item](const auto& entry) { return item != nullptr && entry.second.Get() == item; });
    if (spawned == _spawnedObject.end()) {
        Engine::Log::Warning("[AvailablePooler] '" + (item != nullptr ? item->name() : "none") +
                                 "' was not handed out by this pooler",
                             item);
        return;
    }
    const int id = spawned->first;
    const auto occupied = _occupiedQueues.find(id);
    if (occupied == _occupiedQueues.end()) {
        Engine::Log::Warning("[AvailablePooler] '" + item->name() + "' is back already", item);
        return;
    }
    // The list may be shorter than when the id was taken, so the position is clamped. From 7, 8,
    // 9, taking 9 (index 2) and then 7 leaves only 8; returning 9 inserts at min(2, 1) = 1, giving
    // 8, 9.
    const std::size_t index = std::min(static_cast<std::size_t>(occupied->second), _availableIds.size());
    _occupiedQueues.erase(occupied);
    _availableIds.insert(_availableIds.begin() + static_cast<std::ptrdiff_t>(index), id);
}

// Destroys the instances still alive, including those handed out, and resets the state so that Get
// can start afresh.
void AvailablePooler::Dispose() {
    for (const auto& [id, instance] : _spawnedObject) {
        if (instance) Engine::World::Current().Destroy(instance.Get());
    }
    GenerateAvailableId();
    _spawnedObject.clear();
    _occupiedQueues.clear();
}

void AvailablePooler::GenerateAvailableId() {
    _availableIds = _templateIds;
}

}  // namespace CoreFramework::SpawnerModule
