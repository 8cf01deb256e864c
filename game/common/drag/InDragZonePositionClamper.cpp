/*
 * Limits a requested position so that the object's box stays inside the drag zone, then hands the
 * result to a smooth displacement. SetPosition goes through Transfer, which scales the object's
 * extents, fetches the zone's current box and clamps x and y separately. OutOfBoundsValue is the
 * signal between the two that no zone is set.
 */
#include "game/common/drag/InDragZonePositionClamper.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/drag/DragAndDropConstants.h"

namespace Curova::DragAndDrop {
namespace {

// Below the minimum gives the minimum, else above the maximum the maximum: with the minimum above
// the maximum (a zone narrower than the object) every value not below it gives the maximum.
float ClampToZone(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void InDragZonePositionClamper::Reflect(Engine::TypeBuilder<InDragZonePositionClamper>& t) {
    t.Field("_targetTransform", &InDragZonePositionClamper::_targetTransform)
        .Field("_displacement", &InDragZonePositionClamper::_displacement)
        .Field("_offset", &InDragZonePositionClamper::_offset)
        .Field("_boundSize", &InDragZonePositionClamper::_boundSize)
        .Field("_dragZone", &InDragZonePositionClamper::_dragZone)
        .Method("SetPosition", &InDragZonePositionClamper::SetPosition)
        .Method("SetDragZone", &InDragZonePositionClamper::SetDragZone)
        .Method("SetDragZoneSize", &InDragZonePositionClamper::SetDragZoneSize)
        .Method("SetBoundsExtends", &InDragZonePositionClamper::SetBoundsExtends);
}

void InDragZonePositionClamper::Awake() {
    if (const Engine::Transform* target = _targetTransform.Get()) {
        const Engine::Vector3 position = target->position();
        // Only the centre is set here and the configured extents stay. Transfer reads the extents
        // alone, so this centre has no effect on clamping.
        _boundSize.center = {position.x + _offset.x, position.y + _offset.y, position.z};
    }
}

void InDragZonePositionClamper::SetPosition(Engine::Vector2 targetPosition) {
    const Engine::Vector2 clamped = Transfer(targetPosition);
    // With no zone the displacement keeps the target it already had, instead of being sent to the
    // marker value.
    if (DragAndDropConstants::IsOutOfBounds(clamped)) return;
    if (auto* displacement = _displacement.Get()) displacement->SetPosition(clamped);
}

Engine::Vector2 InDragZonePositionClamper::Transfer(Engine::Vector2 position) {
    // The scale is read again on each call, so an object resized during a drag is clamped by its
    // current size.
    const Engine::Vector3 own = GetSynchronizedBounds().extents;
    DragZones::DragZoneBounds* dragZone = _dragZone.Get();
    if (dragZone == nullptr) return DragAndDropConstants::OutOfBoundsValue;
    const Engine::Bounds zone = dragZone->GetZoneBounds();
    const Engine::Vector3 c = zone.center;
    const Engine::Vector3 z = zone.extents;
    // The limits apply to the position, while the box sits at position plus _offset. With a zone
    // from -5 to 5, an own extent of 1 and an offset of 0.5, x may run from -4.5 to 3.5; at 3.5
    // the box is centred on 4 and its edge touches 5.
    return {ClampToZone(position.x, c.x - z.x + (own.x - _offset.x), c.x + z.x - (own.x + _offset.x)),
            ClampToZone(position.y, c.y - z.y + (own.y - _offset.y), c.y + z.y - (own.y + _offset.y))};
}

void InDragZonePositionClamper::SetDragZoneSize(Engine::Vector2 size) {
    // A size of (4, 2) gives extents (2, 1, 0); SetBoundsExtends would store (4, 2, 0).
    _boundSize.extents = {size.x * 0.5f, size.y * 0.5f, 0};
}

void InDragZonePositionClamper::SetBoundsExtends(Engine::Vector2 size) { _boundSize.extents = {size.x, size.y, 0}; }

Engine::Bounds InDragZonePositionClamper::GetSynchronizedBounds() const {
    Engine::Bounds bounds = _boundSize;
    // Without a target the extents are returned unscaled.
    if (const Engine::Transform* target = _targetTransform.Get()) {
        const Engine::Vector3 scale = target->lossyScale();
        bounds.extents = {bounds.extents.x * scale.x, bounds.extents.y * scale.y, bounds.extents.z * scale.z};
    }
    return bounds;
}

}  // namespace Curova::DragAndDrop
