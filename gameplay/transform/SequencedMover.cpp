/*
 * Keeps a mover for the authored sequence and hands Begin and End on to it. Awake makes the mover
 * and notes the start position, so before it runs Begin and End do nothing. MakeMover is virtual,
 * which lets a subclass change how the sequence moves while the calls around it stay the same.
 */
#include "gameplay/transform/SequencedMover.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/transform/Mover.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void SequencedMover::Reflect(Engine::TypeBuilder<SequencedMover>& t) {
    t.Field("_sequenceData", &SequencedMover::_sequenceData)
        .Field("_selfTransform", &SequencedMover::_selfTransform)
        .Field("_moved", &SequencedMover::_moved)
        .Method("Begin", &SequencedMover::Begin)
        .Method("End", &SequencedMover::End)
        .Method("ResetToDefault", &SequencedMover::ResetToDefault)
        .Method("ChangeSequenceData", &SequencedMover::ChangeSequenceData);
}

void SequencedMover::Awake() {
    _mover = MakeMover();
    if (const Engine::Transform* self = _selfTransform.Get()) _initialPosition = self->localPosition();
}

std::unique_ptr<IMover> SequencedMover::MakeMover() {
    return std::make_unique<Mover>(_sequenceData, _selfTransform, _moved, *this);
}

void SequencedMover::Begin() {
    if (_mover) _mover->Begin();
}

void SequencedMover::End() {
    if (_mover) _mover->End();
}

// The sequence is stopped first, as a running one would go on moving the object away from the
// restored position.
void SequencedMover::ResetToDefault() {
    End();
    if (Engine::Transform* self = _selfTransform.Get()) self->SetLocalPosition(_initialPosition);
}

void SequencedMover::ChangeSequenceData(CoreFramework::TransformModule::Datas::SequenceData* sequenceData) {
    // The field is set before MakeMover, which reads the data from there.
    _sequenceData = sequenceData;
    _mover = MakeMover();
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
