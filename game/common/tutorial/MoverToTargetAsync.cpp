/*
 * Moves a transform by tween as an awaitable task and can glide it back later. Visualize reads the
 * stored target when it starts and works in world space, while the remembered start position is
 * local, so the two are not interchangeable under a parent that is moved, turned or scaled.
 */
#include "game/common/tutorial/MoverToTargetAsync.h"

#include "engine/async/DestroyToken.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

namespace Curova::Tutorial::Movers {

void MoverToTargetAsync::Reflect(Engine::TypeBuilder<MoverToTargetAsync>& t) {
    t.Base<IVisualizer>()
        .Base<IResettableBehaviour>()
        .Field("_targetTransform", &MoverToTargetAsync::_targetTransform)
        .Field("_duration", &MoverToTargetAsync::_duration)
        .Field("_easeType", &MoverToTargetAsync::_easeType)
        .Field("_initPosition", &MoverToTargetAsync::_initPosition)
        .Method("SetTargetPosition", &MoverToTargetAsync::SetTargetPosition)
        .Method("SetCurrentPositionAsInit", &MoverToTargetAsync::SetCurrentPositionAsInit)
        .Method("ResetToDefault", &MoverToTargetAsync::ResetToDefault);
}

void MoverToTargetAsync::SetCurrentPositionAsInit() {
    if (const Engine::Transform* moved = _targetTransform.Get()) {
        _initPosition = {moved->localPosition().x, moved->localPosition().y};
    }
}

Engine::Async::Task<> MoverToTargetAsync::Visualize(Engine::Async::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Engine::Transform* moved = _targetTransform.Get();
    // Without a transform the task ends at once as completed, not as cancelled.
    if (moved == nullptr) co_return;
    const Engine::Tween::Tweener move =
        Engine::Tween::Move(*moved, {_targetPosition.x, _targetPosition.y, 0}, _duration)
            .SetEase(_easeType)
            .SetTarget(*this);
    // Fetched before the await, because the component may be gone afterwards; the checks then need
    // nothing but locals and the parameter.
    const Engine::Async::CancellationToken destroyed = Engine::Async::GetDestroyCancellationToken(*this);
    co_await Engine::Tween::WaitForEnd(move, token, Engine::Tween::CancelMode::KillAtOnce);
    token.ThrowIfCancellationRequested();
    destroyed.ThrowIfCancellationRequested();
}

void MoverToTargetAsync::ResetToDefault() {
    Engine::Transform* moved = _targetTransform.Get();
    if (moved == nullptr) return;
    // _initPosition is an authored field too, so without an earlier SetCurrentPositionAsInit the
    // glide goes to the authored value.
    Engine::Tween::LocalMove(*moved, {_initPosition.x, _initPosition.y, 0}, _duration).SetTarget(*this);
}

}  // namespace Curova::Tutorial::Movers
