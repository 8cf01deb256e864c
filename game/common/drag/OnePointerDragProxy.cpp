/*
 * Forwards drag positions for a single pointer, chosen by a shared holder.
 */
#include "game/common/drag/OnePointerDragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::DragAndDrop {
void OnePointerDragProxy::Reflect(Engine::TypeBuilder<OnePointerDragProxy>& t) {
    t.Field("_pointerHolder", &OnePointerDragProxy::_pointerHolder).Field("_dragging", &OnePointerDragProxy::_dragging);
}

void OnePointerDragProxy::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    // The holder is tested before it is used; with none set, no drag gets through.
    if (_pointerHolder && _pointerHolder->Holds(eventData)) _dragging.Invoke(eventData.position());
}

}  // namespace Curova::DragAndDrop
