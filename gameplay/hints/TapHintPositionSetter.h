#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/hints/ITapHintBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::TapHint {

// Keeps where the tap hint shows: while active it takes the position of every PositionSetterSignal
// of HintTapChannel, and DispatchPosition hands the latest one to the hint's animation.
class TapHintPositionSetter : public Engine::Behaviour, public ITapHintBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<TapHintPositionSetter>& t);

    void SetHintPosition(Engine::Vector2 position) override { _hintPosition = position; }
    // Raises _positionDispatched with the stored position.
    void DispatchPosition() { _positionDispatched.Invoke(_hintPosition); }

    void OnEnable() override;
    void OnDisable() override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _positionDispatched;
    Engine::Vector2 _hintPosition;
};

}  // namespace HintFramework::CoreModule::TapHint
