/*
 * Lets a begin drag through if the filter agrees and announces it in two events.
 */
#include "game/common/drag/OnePointerBeginDragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace Curova::DragAndDrop {

void OnePointerBeginDragProxy::Reflect(Engine::TypeBuilder<OnePointerBeginDragProxy>& t) {
    t.Field("_filter", &OnePointerBeginDragProxy::_filter)
        .Field("_pointerEventDataEvent", &OnePointerBeginDragProxy::_pointerEventDataEvent)
        .Field("_dragBegin", &OnePointerBeginDragProxy::_dragBegin);
}

void OnePointerBeginDragProxy::OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) {
    if (auto* filter = _filter.Get(); filter != nullptr && !filter->IsPermitted()) return;
    // The record goes out first, so a holder wired to this event has it before _dragBegin
    // listeners run and before later drags are compared with it.
    _pointerEventDataEvent.Invoke(&eventData);
    _dragBegin.Invoke(eventData.position());
}

}  // namespace Curova::DragAndDrop
