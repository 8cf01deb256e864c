/*
 * Forwards the end of a drag for the pointer in the holder.
 */
#include "game/common/drag/OnePointerEndDragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::DragAndDrop {

void OnePointerEndDragProxy::Reflect(Engine::TypeBuilder<OnePointerEndDragProxy>& t) {
    t.Field("_pointerHolder", &OnePointerEndDragProxy::_pointerHolder).Field("_dragEnd", &OnePointerEndDragProxy::_dragEnd);
}

void OnePointerEndDragProxy::OnEndDrag(Engine::EventSystems::PointerEventData& eventData) {
    // As with drags, a missing holder blocks the event. The holder's record is not cleared here.
    if (_pointerHolder && _pointerHolder->Holds(eventData)) _dragEnd.Invoke(eventData.position());
}

}  // namespace Curova::DragAndDrop
