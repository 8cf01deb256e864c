#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// Raises _dragBegin with the pointer's screen position (pixels, unconverted) when the event system
// reports the start of a drag on this object.
class BeginDragProxy : public Engine::Behaviour, public Engine::EventSystems::IBeginDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<BeginDragProxy>& t);

    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragBegin;
};

}  // namespace CoreFramework::DragModule
