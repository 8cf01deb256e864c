/*
 * Builds a tween sequence from a list of Euler angles and plays it on a transform. BeginRotate
 * makes the sequence afresh on each call, so edits to the data show at the next start, and the
 * handle it keeps is what EndRotate, ResetToDefault and a restart kill. The angles stored by Awake
 * are what ResetToDefault restores.
 */
#include "gameplay/transform/SequencedRotator.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::TransformModule::Rotations {

void SequencedRotator::Reflect(Engine::TypeBuilder<SequencedRotator>& t) {
    t.Field("_sequenceData", &SequencedRotator::_sequenceData)
        .Field("_selfTransform", &SequencedRotator::_selfTransform)
        .Field("_rotated", &SequencedRotator::_rotated)
        .Method("BeginRotate", &SequencedRotator::BeginRotate)
        .Method("EndRotate", &SequencedRotator::EndRotate)
        .Method("ResetToDefault", &SequencedRotator::ResetToDefault);
}

void SequencedRotator::Awake() {
    if (const Engine::Transform* self = _selfTransform.Get()) _initialRotate = self->localEulerAngles();
}

// The sequence belongs to this component, so its callback never outlives it.
void SequencedRotator::BeginRotate() {
    // Killed before the checks, so a call that fails for want of data still stops the running
    // sequence.
    _rotateSequence.Kill();
    Engine::Transform* self = _selfTransform.Get();
    const Datas::SequenceData* data = _sequenceData.Get();
    if (self == nullptr || data == nullptr) {
        Engine::Log::Error(self == nullptr ? "[SequencedRotator] No transform to rotate"
                                           : "[SequencedRotator] No sequence data",
                           this);
        return;
    }
    // The duration is shared out equally: 2 seconds over two vectors gives 1 second each. With no
    // vectors the loop appends nothing and the step goes unused.
    const float step = data->Duration() / static_cast<float>(data->Vector3Values().size());
    _rotateSequence = Engine::Tween::NewSequence();
    for (const Engine::Vector3& angles : data->Vector3Values()) {
        _rotateSequence.Append(
            Engine::Tween::LocalRotate(*self, angles, step, Engine::Tween::RotateMode::Fast));
    }
    // This ease shapes the sequence as a whole; the rotations inside it set none of their own and
    // take the tween engine's default.
    _rotateSequence.SetEase(data->EaseType())
        .SetLoops(data->LoopsCount(), data->LoopingType())
        .SetTarget(*this)
        .OnComplete([this] { _rotated.Invoke(); });
}

void SequencedRotator::ResetToDefault() {
    _rotateSequence.Kill();
    if (Engine::Transform* self = _selfTransform.Get()) self->SetLocalEulerAngles(_initialRotate);
}

}  // namespace CoreFramework::TransformModule::Rotations
