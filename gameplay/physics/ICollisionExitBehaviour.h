#pragma once

#include "engine/physics/Collision2D.h"

namespace CoreFramework::PhysicsModule::Collisions {

// Reacts to a collision that ended.
class ICollisionExitBehaviour {
public:
    virtual ~ICollisionExitBehaviour() = default;
    virtual void Exit(const Engine::Physics2D::Collision2D& collision) = 0;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
