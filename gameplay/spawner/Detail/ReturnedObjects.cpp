/*
 * Keeps a queue of object handles, filled at the back and emptied from the front.
 */
#include "gameplay/spawner/Detail/ReturnedObjects.h"

#include <algorithm>

namespace CoreFramework::SpawnerModule::Detail {

void ReturnedObjects::Add(Engine::GameObject* item) {
    if (item == nullptr) return;
    if (std::ranges::any_of(_objects, [item](const auto& object) { return object.Get() == item; })) return;
    _objects.emplace_back(item);
}

Engine::GameObject* ReturnedObjects::TakeOldest() {
    while (!_objects.empty()) {
        Engine::GameObject* oldest = _objects.front().Get();
        // Erased before the null test, so dead handles leave too: with [destroyed, B] the second
        // pass returns B.
        _objects.erase(_objects.begin());
        if (oldest != nullptr) return oldest;
    }
    return nullptr;
}

}  // namespace CoreFramework::SpawnerModule::Detail
