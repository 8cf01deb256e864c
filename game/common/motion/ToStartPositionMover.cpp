/*
 * Glides a transform back to a remembered local position, or puts it there at once. Awake must run
 * first: it notes the position and settles the duration and ease that Begin uses. Both ways back
 * share one tween handle and kill it before they touch the transform.
 */
#include "game/common/motion/ToStartPositionMover.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"

namespace Curova::Common {

void ToStartPositionMover::Reflect(Engine::TypeBuilder<ToStartPositionMover>& t) {
    t.Field("_selfTransform", &ToStartPositionMover::_selfTransform)
        .Field("_sequenceData", &ToStartPositionMover::_sequenceData)
        .Field("_durationMove", &ToStartPositionMover::_durationMove)
        .Field("_easeType", &ToStartPositionMover::_easeType)
        .Field("_onMoveCompleted", &ToStartPositionMover::_onMoveCompleted)
        .Method("Begin", &ToStartPositionMover::Begin)
        .Method("End", &ToStartPositionMover::End)
        .Method("ResetToDefault", &ToStartPositionMover::ResetToDefault);
}

void ToStartPositionMover::Awake() {
    if (const Engine::Transform* self = _selfTransform.Get()) _initialPosition = self->localPosition();
    // The choice between asset and own fields is made once, here; changing either later does not
    // alter the glide.
    const auto* sequence = _sequenceData.Get();
    _currentDuration = sequence != nullptr ? sequence->Duration() : _durationMove;
    _currentEase = sequence != nullptr ? sequence->EaseType() : _easeType;
}

void ToStartPositionMover::Begin() {
    _moverTween.Kill();
    Engine::Transform* self = _selfTransform.Get();
    if (self == nullptr) return;
    _moverTween = Engine::Tween::LocalMove(*self, _initialPosition, _currentDuration)
                      .SetEase(_currentEase)
                      .OnComplete([this] { _onMoveCompleted.Invoke(); });
}

void ToStartPositionMover::ResetToDefault() {
    // A glide still running would go on moving the transform after the position is set below.
    _moverTween.Kill();
    if (Engine::Transform* self = _selfTransform.Get()) self->SetLocalPosition(_initialPosition);
}

}  // namespace Curova::Common
