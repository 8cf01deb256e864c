#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/transform/IConditionalValueGetter.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Tells when a position leaves the allowed area: SetPosition asks _valueGetter for the allowed
// version of (x, y, 0) and, when it differs in any component, raises _directionCalculated with the
// position as given. Without a getter it logs an error.
class OutOfBoundsDirectionCalculator : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<OutOfBoundsDirectionCalculator>& t);

    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<IConditionalValueGetter<Engine::Vector3>> _valueGetter;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _directionCalculated;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
