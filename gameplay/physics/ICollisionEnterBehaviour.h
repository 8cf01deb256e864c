#pragma once

#include "engine/physics/Collision2D.h"

namespace CoreFramework::PhysicsModule::Collisions {

// Reacts to a collision that began.
class ICollisionEnterBehaviour {
public:
    virtual ~ICollisionEnterBehaviour() = default;
    virtual void Enter(const Engine::Physics2D::Collision2D& collision) = 0;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
