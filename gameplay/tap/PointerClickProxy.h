#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TapModule {

// Raises _onPointerClick with the pointer's screen position (pixels, unconverted) when the event system
// reports a click (a press and a release on it) on this object.
class PointerClickProxy : public Engine::Behaviour, public Engine::EventSystems::IPointerClickHandler {
public:
    static void Reflect(Engine::TypeBuilder<PointerClickProxy>& t);

    void OnPointerClick(Engine::EventSystems::PointerEventData& eventData) override;

private:
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _onPointerClick;
};

}  // namespace CoreFramework::TapModule
