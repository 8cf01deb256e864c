#pragma once

#include "engine/physics/Collider2D.h"

namespace CoreFramework::PhysicsModule::Triggers {

// Reacts to a collider that left a trigger.
class ITriggerExitBehaviour {
public:
    virtual ~ITriggerExitBehaviour() = default;
    virtual void Exit(Engine::Physics2D::Collider2D* collider) = 0;
};

}  // namespace CoreFramework::PhysicsModule::Triggers
