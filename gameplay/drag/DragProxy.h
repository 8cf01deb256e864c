#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// Raises _dragging with the pointer's screen position (pixels, unconverted) when the event system
// reports a move of the dragging pointer on this object.
class DragProxy : public Engine::Behaviour, public Engine::EventSystems::IDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<DragProxy>& t);

    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragging;
};

}  // namespace CoreFramework::DragModule
