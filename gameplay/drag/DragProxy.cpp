/*
 * Turns each drag callback of the event system into a scene event with the pointer's current
 * position, not the distance moved since the last one.
 */
#include "gameplay/drag/DragProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::DragModule {

void DragProxy::Reflect(Engine::TypeBuilder<DragProxy>& t) {
    t.Field("_dragging", &DragProxy::_dragging);
}

void DragProxy::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    _dragging.Invoke(eventData.position());
}

}  // namespace CoreFramework::DragModule
