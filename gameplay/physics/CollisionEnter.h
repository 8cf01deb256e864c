#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/physics/ICollisionEnterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Collisions {

// Lets a collision that begins through: Enter raises _entered with the collision record when every filter
// permits (see FiltersPermit).
class CollisionEnter : public Engine::Behaviour, public ICollisionEnterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CollisionEnter>& t);

    void Enter(const Engine::Physics2D::Collision2D& collision) override;

private:
    std::vector<Engine::Ref<FiltersModule::IFilterBehaviour>> _filters;
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollision2DEvent _entered;
};

}  // namespace CoreFramework::PhysicsModule::Collisions
