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

// Passes on the allowed version of a position: SetPosition raises _displacePosition with the
// (x, y) _positionGetter allows for (x, y, 0). Without a getter it logs an error.
class ConditionalScroll : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<ConditionalScroll>& t);

    void SetPosition(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<IConditionalValueGetter<Engine::Vector3>> _positionGetter;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _displacePosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
