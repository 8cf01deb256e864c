#pragma once

#include "engine/core/Behaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Triggers {

// Passes on the transform of a collider's object (wired to a trigger proxy or gate).
class TriggerTransformTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TriggerTransformTransmitter>& t);

    // Raises _transmittedTransform with the transform of `otherCollider`'s object; nothing for
    // none.
    void Transmit(Engine::Physics2D::Collider2D* otherCollider);

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorTransformEvent _transmittedTransform;
};

}  // namespace CoreFramework::PhysicsModule::Triggers
