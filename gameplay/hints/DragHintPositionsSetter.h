#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/hints/IDragHintBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::DragHint {

// Keeps where the drag hint starts and ends: while active it takes the positions of
// BeginPositionSignal and EndPositionSignal of HintDragChannel, and hands the latest ones to the
// hint's animation on request.
class DragHintPositionsSetter : public Engine::Behaviour, public IDragHintBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DragHintPositionsSetter>& t);

    void SetBeginPosition(Engine::Vector2 position) override { _startPosition = position; }
    void SetEndPosition(Engine::Vector2 position) override { _endPosition = position; }
    // Raise _startPositionDispatched / _endPositionDispatched with the stored position.
    void DispatchStartPosition() { _startPositionDispatched.Invoke(_startPosition); }
    void DispatchEndPosition() { _endPositionDispatched.Invoke(_endPosition); }

    void OnEnable() override;
    void OnDisable() override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _startPositionDispatched;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _endPositionDispatched;
    Engine::Vector2 _startPosition;
    Engine::Vector2 _endPosition;
};

}  // namespace HintFramework::CoreModule::DragHint
