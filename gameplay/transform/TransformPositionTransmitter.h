#pragma once

#include "engine/core/Behaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace CoreFramework::TransformModule::PositionDisplacement {

// Passes on positions: Transmit raises _positionTransmitted with the world (x, y) of the transform
// it is given (nothing for none), TransmitSelf with that of its own object.
class TransformPositionTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TransformPositionTransmitter>& t);

    void Transmit(Engine::Transform* target);
    void TransmitSelf() { Transmit(&transform()); }

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _positionTransmitted;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
