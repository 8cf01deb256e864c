/*
 * Shifts a dragged object towards one side and undoes the shift afterwards. Start records the
 * clamper's and the collider's own offsets, Begin replaces them, and ResetOffset writes the
 * recorded ones back, either from End or from a drag the filter refuses. Start therefore has to
 * run before the first Begin, or the shifted values would be recorded as the defaults.
 */
#include "game/common/drag/DraggableOffsetSetter.h"

#include "engine/data/TypeBuilder.h"

namespace DragOffsetSystem::Core {

void DraggableOffsetSetter::Reflect(Engine::TypeBuilder<DraggableOffsetSetter>& t) {
    t.Base<BaseOffsetSetter>()
        .Field("_collider2D", &DraggableOffsetSetter::_collider2D)
        .Field("_dragFilter", &DraggableOffsetSetter::_dragFilter)
        .Field("_positionClamper", &DraggableOffsetSetter::_positionClamper)
        .Field("_offsetSide", &DraggableOffsetSetter::_offsetSide)
        .Method("Begin", &DraggableOffsetSetter::Begin)
        .Method("Dragging", &DraggableOffsetSetter::Dragging)
        .Method("End", &DraggableOffsetSetter::End)
        .Method("ResetOffset", &DraggableOffsetSetter::ResetOffset)
        .Method("SetPositionClamperOffset", &DraggableOffsetSetter::SetPositionClamperOffset)
        .Method("SetColliderOffset", &DraggableOffsetSetter::SetColliderOffset);
}

void DraggableOffsetSetter::Start() {
    if (const auto* clamper = _positionClamper.Get()) _defaultPositionClamperOffset = clamper->Offset();
    if (const auto* collider = _collider2D.Get()) _defaultColliderOffset = collider->offset();
}

void DraggableOffsetSetter::Begin(Engine::Vector2) {
    // _offsetSide set to RightUp gives both the clamper and the collider the offset (1, 1).
    // _isDragging is left alone here: it turns true with the first permitted Dragging.
    SetOffset(_offsetSide);
    const Engine::Vector2 direction = Extentions::OffsetTypeExtentions::ToVector2(_offsetSide);
    SetPositionClamperOffset(direction);
    SetColliderOffset(direction);
}

void DraggableOffsetSetter::Dragging(Engine::Vector2) {
    auto* filter = _dragFilter.Get();
    if (filter != nullptr && !filter->IsPermitted()) {
        // A reset in mid-drag lasts until the next Begin, since Dragging itself does not apply the
        // shift.
        ResetOffset();
        return;
    }
    _isDragging = true;
}

void DraggableOffsetSetter::End(Engine::Vector2) { ResetOffset(); }

void DraggableOffsetSetter::ResetOffset() {
    ResetToDefault();
    _isDragging = false;
    SetPositionClamperOffset(_defaultPositionClamperOffset);
    SetColliderOffset(_defaultColliderOffset);
}

void DraggableOffsetSetter::SetPositionClamperOffset(Engine::Vector2 offset) {
    if (auto* clamper = _positionClamper.Get()) clamper->SetOffset(offset);
}

void DraggableOffsetSetter::SetColliderOffset(Engine::Vector2 offset) {
    if (auto* collider = _collider2D.Get()) collider->SetOffset(offset);
}

}  // namespace DragOffsetSystem::Core
