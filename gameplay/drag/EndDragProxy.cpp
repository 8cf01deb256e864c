/*
 * Turns the event system's end-drag callback into a scene event carrying the pointer's last
 * position; whether the end counts is decided by the gate that listens.
 */
#include "gameplay/drag/EndDragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::DragModule {

void EndDragProxy::Reflect(Engine::TypeBuilder<EndDragProxy>& t) {
    t.Field("_dragEnded", &EndDragProxy::_dragEnded);
}

void EndDragProxy::OnEndDrag(Engine::EventSystems::PointerEventData& eventData) {
    _dragEnded.Invoke(eventData.position());
}

}  // namespace CoreFramework::DragModule
