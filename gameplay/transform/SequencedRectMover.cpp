/*
 * Wires a RectMover into a component. Awake builds the mover from the reflected references and
 * stores the starting anchored position, and the other methods work on those two. Awake therefore
 * has to run first: before it, Begin and End find no mover and do nothing.
 */
#include "gameplay/transform/SequencedRectMover.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void SequencedRectMover::Reflect(Engine::TypeBuilder<SequencedRectMover>& t) {
    t.Field("_sequenceData", &SequencedRectMover::_sequenceData)
        .Field("_selfTransform", &SequencedRectMover::_selfTransform)
        .Field("_moved", &SequencedRectMover::_moved)
        .Method("Begin", &SequencedRectMover::Begin)
        .Method("End", &SequencedRectMover::End)
        .Method("ResetToDefault", &SequencedRectMover::ResetToDefault);
}

void SequencedRectMover::Awake() {
    _mover = std::make_unique<RectMover>(_sequenceData, _selfTransform, _moved, *this);
    if (const Engine::RectTransform* self = _selfTransform.Get()) {
        const Engine::Vector2 anchored = self->anchoredPosition();
        // The anchored position has two axes, so z is filled with 0 and ResetToDefault reads back
        // x and y alone.
        _initialPosition = {anchored.x, anchored.y, 0};
    }
}

void SequencedRectMover::Begin() {
    if (_mover) _mover->Begin();
}

void SequencedRectMover::End() {
    if (_mover) _mover->End();
}

void SequencedRectMover::ResetToDefault() {
    // The sequence is stopped first, or its next step would overwrite the restored position.
    End();
    if (Engine::RectTransform* self = _selfTransform.Get()) {
        self->SetAnchoredPosition({_initialPosition.x, _initialPosition.y});
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
