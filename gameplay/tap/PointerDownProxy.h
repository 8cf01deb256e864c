#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TapModule::Proxies {

// Raises _pointerDown with the pointer's screen position (pixels, unconverted) when the event system
// reports a press on this object.
class PointerDownProxy : public Engine::Behaviour, public Engine::EventSystems::IPointerDownHandler {
public:
    static void Reflect(Engine::TypeBuilder<PointerDownProxy>& t);

    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _pointerDown;
};

}  // namespace CoreFramework::TapModule::Proxies
