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

// Raises _dragEnd with the screen position where the held pointer ended its drag; every other
// pointer's ends are dropped.
class OnePointerEndDragProxy : public Engine::Behaviour, public Engine::EventSystems::IEndDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<OnePointerEndDragProxy>& t);

    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    Engine::Ref<PointerEventDataHolder> _pointerHolder;
    Engine::Event<Engine::Vector2> _dragEnd;
};

}  // namespace Curova::DragAndDrop
