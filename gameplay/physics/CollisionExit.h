#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/physics/ICollisionExitBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Collisions {

// Lets a collision that ends through: Exit raises _exited with the collision record when every filter permits
// (see FiltersPermit).
class CollisionExit : public Engine::Behaviour, public ICollisionExitBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CollisionExit>& t);

    void Exit(const Engine::Physics2D::Collision2D& collision) override;

private:
    std::vector<Engine::Ref<FiltersModule::IFilterBehaviour>> _filters;
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollision2DEvent _exited;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
