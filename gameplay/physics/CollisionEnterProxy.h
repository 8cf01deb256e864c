#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Collisions {

// Raises _entered with the collision record when a collision of this object (or of its body) begins.
class CollisionEnterProxy : public Engine::Behaviour, public Engine::Physics2D::ICollisionHandler2D {
public:
    static void Reflect(Engine::TypeBuilder<CollisionEnterProxy>& t);

    void OnCollisionEnter2D(const Engine::Physics2D::Collision2D& collision) override;

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollision2DEvent _entered;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
