#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "gameplay/spawner/IPooler.h"

namespace CoreFramework::SpawnerModule {

// A pooler as a pooled object keeps it across frames: the pooler together with the object whose
// lifetime bounds it (a pool component is its own owner; a plain pooler belongs to the spawner
// component that made it). Reads as none once that owner is destroyed.
class PoolerReference {
public:
    PoolerReference() = default;
    PoolerReference(SceneObjectPooler& pooler, const Engine::Object& owner)
        : _pooler(&pooler), _owner(const_cast<Engine::Object*>(&owner)) {}

    // The pooler, or null when there is none or its owner is gone. Valid for the current call.
    SceneObjectPooler* Get() const { return _owner ? _pooler : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    SceneObjectPooler* _pooler = nullptr;
    Engine::Ref<Engine::Object> _owner;
};

}  // namespace CoreFramework::SpawnerModule
