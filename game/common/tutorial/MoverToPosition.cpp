/*
 * Runs one tween at a time towards a stored target. Move reads the target when it is called, so
 * SetTargetPosition has to come first and does not bend a move already under way. Move, Kill and
 * ResetToDefault stop the running tween through the same handle.
 */
#include "game/common/tutorial/MoverToPosition.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"

namespace Curova::Tutorial::Movers {

void MoverToPosition::Reflect(Engine::TypeBuilder<MoverToPosition>& t) {
    t.Base<IResettableBehaviour>()
        .Field("_transform", &MoverToPosition::_transform)
        .Field("_duration", &MoverToPosition::_duration)
        .Field("_easeType", &MoverToPosition::_easeType)
        .Field("_isLocalPosition", &MoverToPosition::_isLocalPosition)
        .Field("_onComplete", &MoverToPosition::_onComplete)
        .Method("SetTargetPosition", &MoverToPosition::SetTargetPosition)
        .Method("Move", &MoverToPosition::Move)
        .Method("Kill", &MoverToPosition::Kill)
        .Method("ResetToDefault", &MoverToPosition::ResetToDefault);
}

// The tween belongs to this component, so it dies silently with it.
void MoverToPosition::Move() {
    // Keeps two tweens from driving the same transform. It comes before the null check, so Move
    // without a transform still stops the earlier move.
    _tween.Kill();
    Engine::Transform* moved = _transform.Get();
    if (moved == nullptr) return;
    const Engine::Vector3 target{_targetPosition.x, _targetPosition.y, 0};
    _tween = (_isLocalPosition ? Engine::Tween::LocalMove(*moved, target, _duration)
                               : Engine::Tween::Move(*moved, target, _duration))
                 .SetEase(_easeType)
                 .SetTarget(*this)
                 .OnComplete([this] { _onComplete.Invoke(); });
}

void MoverToPosition::ResetToDefault() {
    _tween.Kill();
    // The tween is killed first, as a running one would carry the object away from the origin
    // again.
    if (Engine::Transform* moved = _transform.Get()) moved->SetPosition({0, 0, 0});
}

}  // namespace Curova::Tutorial::Movers
