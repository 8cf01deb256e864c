#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "game/common/drag/PointerEventDataHolder.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Raises _dragging with the screen position of each drag of the pointer _pointerHolder holds;
// every other pointer's drags are dropped.
class OnePointerDragProxy : public Engine::Behaviour, public Engine::EventSystems::IDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<OnePointerDragProxy>& t);

    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    Engine::Ref<PointerEventDataHolder> _pointerHolder;
    Engine::Event<Engine::Vector2> _dragging;
};

}  // namespace Curova::DragAndDrop
