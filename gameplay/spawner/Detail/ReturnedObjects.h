#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace CoreFramework::SpawnerModule::Detail {

// The objects given back to a pooler, oldest first, each once. Objects destroyed meanwhile are
// never handed out again.
class ReturnedObjects {
public:
    // Appends `item` unless it is null or already listed.
    void Add(Engine::GameObject* item);
    // Removes and returns the oldest object still alive (dropping destroyed ones on the way), or null.
    Engine::GameObject* TakeOldest();
    void Clear() { _objects.clear(); }

    const std::vector<Engine::Ref<Engine::GameObject>>& Items() const { return _objects; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _objects;
};

}  // namespace CoreFramework::SpawnerModule::Detail
