#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// Raises _dragEnded with the pointer's screen position (pixels, unconverted) when the event system
// reports the end of a drag on this object.
class EndDragProxy : public Engine::Behaviour, public Engine::EventSystems::IEndDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<EndDragProxy>& t);

    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragEnded;
};

}  // namespace CoreFramework::DragModule
