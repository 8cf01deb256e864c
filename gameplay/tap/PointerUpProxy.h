#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TapModule::Proxies {

// Raises _pointerUp with the pointer's screen position (pixels, unconverted) when the event system
// reports the release of a press that began on it on this object.
class PointerUpProxy : public Engine::Behaviour, public Engine::EventSystems::IPointerUpHandler {
public:
    static void Reflect(Engine::TypeBuilder<PointerUpProxy>& t);

    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _pointerUp;
};

}  // namespace CoreFramework::TapModule::Proxies
