#pragma once

#include <vector>

#include "engine/core/WorldService.h"

namespace Engine::Physics {
class MeshCollider;
}

namespace Engine::Physics::Detail {

// The enabled mesh colliders of a world, in the order they were enabled.
struct MeshColliderList : WorldService<MeshColliderList> {
    explicit MeshColliderList(World&) {}

    std::vector<MeshCollider*> colliders;
};

}  // namespace Engine::Physics::Detail
