#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Starts a one-pointer drag: when _filter permits (or none is set) a begin drag raises
// _pointerEventDataEvent with the pointer's record (wired to a holder), then _dragBegin with its
// screen position in pixels.
class OnePointerBeginDragProxy : public Engine::Behaviour, public Engine::EventSystems::IBeginDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<OnePointerBeginDragProxy>& t);

    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Event<Engine::EventSystems::PointerEventData*> _pointerEventDataEvent;
    Engine::Event<Engine::Vector2> _dragBegin;
};

}  // namespace Curova::DragAndDrop
