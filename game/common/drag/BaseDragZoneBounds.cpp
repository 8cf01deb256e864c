/*
 * Computes a drag zone on request from a parent transform, an offset and a stored size.
 */
#include "game/common/drag/BaseDragZoneBounds.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::DragAndDrop::DragZones {

void BaseDragZoneBounds::Reflect(Engine::TypeBuilder<BaseDragZoneBounds>& t) {
    t.Field("_parentZoneBounds", &BaseDragZoneBounds::_parentZoneBounds)
        .Field("_offset", &BaseDragZoneBounds::_offset)
        .Field("_dragZoneBounds", &BaseDragZoneBounds::_dragZoneBounds);
}

Engine::Bounds BaseDragZoneBounds::GetDragZoneBounds() {
    const Engine::Transform* parent = _parentZoneBounds.Get();
    const Engine::Vector3 origin = parent != nullptr ? parent->position() : Engine::Vector3::zero;
    // Only the centre is rewritten, so the stored extents survive; without a parent the offset
    // alone places the zone, e.g. offset (1, 2) gives centre (1, 2, 0).
    _dragZoneBounds.center = {origin.x + _offset.x, origin.y + _offset.y, 0};
    return _dragZoneBounds;
}

}  // namespace Curova::DragAndDrop::DragZones
