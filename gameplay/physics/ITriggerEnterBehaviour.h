#pragma once

#include "engine/physics/Collider2D.h"

namespace CoreFramework::PhysicsModule::Triggers {

// Reacts to a collider that entered a trigger.
class ITriggerEnterBehaviour {
public:
    virtual ~ITriggerEnterBehaviour() = default;
    virtual void Enter(Engine::Physics2D::Collider2D* collider) = 0;
};

}  // namespace CoreFramework::PhysicsModule::Triggers
