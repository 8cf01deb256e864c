#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Collisions {

// Raises _exited with the collision record when a collision of this object (or of its body) ends.
class CollisionExitProxy : public Engine::Behaviour, public Engine::Physics2D::ICollisionHandler2D {
public:
    static void Reflect(Engine::TypeBuilder<CollisionExitProxy>& t);

    void OnCollisionExit2D(const Engine::Physics2D::Collision2D& collision) override;

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollision2DEvent _exited;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
