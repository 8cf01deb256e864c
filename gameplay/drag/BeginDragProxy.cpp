/*
 * Turns the event system's begin-drag callback into a scene event, passing on the position of the
 * pointer data as it stands; filtering and conversion are left to the listener.
 */
#include "gameplay/drag/BeginDragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::DragModule {

void BeginDragProxy::Reflect(Engine::TypeBuilder<BeginDragProxy>& t) {
    t.Field("_dragBegin", &BeginDragProxy::_dragBegin);
}

void BeginDragProxy::OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) {
    _dragBegin.Invoke(eventData.position());
}

}  // namespace CoreFramework::DragModule
