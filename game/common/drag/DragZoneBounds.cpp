/*
 * Keeps a copy of the box supplied by an IDragZoneBounds source and refreshes it on request.
 */
#include "game/common/drag/DragZoneBounds.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::DragAndDrop::DragZones {

void DragZoneBounds::Reflect(Engine::TypeBuilder<DragZoneBounds>& t) {
    t.Field("_dragZoneBounds", &DragZoneBounds::_dragZoneBounds)
        .Method("UpdateZoneBounds", &DragZoneBounds::UpdateZoneBounds)
        .Method("ChangeOffset", &DragZoneBounds::ChangeOffset);
}

void DragZoneBounds::UpdateZoneBounds() {
    // Without a source the last copy stays as it is.
    if (IDragZoneBounds* source = _dragZoneBounds.Get()) _zoneBounds = source->GetDragZoneBounds();
}

void DragZoneBounds::ChangeOffset(Engine::Vector2 offset) {
    // The source is shifted before the copy is refreshed; the other way round _zoneBounds would
    // hold the box from before the shift.
    if (IDragZoneBounds* source = _dragZoneBounds.Get()) source->ChangeOffset(offset);
    UpdateZoneBounds();
}

}  // namespace Curova::DragAndDrop::DragZones
