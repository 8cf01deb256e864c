#pragma once

#include <vector>

#include "engine/core/World.h"

namespace Engine::Physics {
class MeshCollider;
}

namespace Engine::Physics::Detail {

// The enabled mesh colliders of a world, in the order they were enabled.
struct MeshColliderList {
    explicit MeshColliderList(World&) {}
    static MeshColliderList& Current() { return World::Current().Service<MeshColliderList>(); }

    std::vector<MeshCollider*> colliders;
};

}  // namespace Engine::Physics::Detail
