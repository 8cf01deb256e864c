#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Triggers {

// Raises _entered with the other collider when one enters a trigger of this object (or of its body).
class TriggerEnterProxy : public Engine::Behaviour, public Engine::Physics2D::ITriggerHandler2D {
public:
    static void Reflect(Engine::TypeBuilder<TriggerEnterProxy>& t);

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollider2DEvent _entered;
};

}  // namespace CoreFramework::PhysicsModule::Triggers
