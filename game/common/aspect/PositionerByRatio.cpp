#include "game/common/aspect/PositionerByRatio.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {

void PositionerByRatio::Reflect(Engine::TypeBuilder<PositionerByRatio>& t) {
    t.Field("_transformToReposition", &PositionerByRatio::_transformToReposition)
        .Field("_repositionDuration", &PositionerByRatio::_repositionDuration)
        .Field("_positionBackDuration", &PositionerByRatio::_positionBackDuration)
        .Field("_lowAspectPosition", &PositionerByRatio::_lowAspectPosition)
        .Field("_repositionOnInit", &PositionerByRatio::_repositionOnInit)
        .Field("_useX", &PositionerByRatio::_useX)
        .Field("_useY", &PositionerByRatio::_useY)
        .Method("SetLowAspectPosition", &PositionerByRatio::SetLowAspectPosition)
        .Method("SetPosition", &PositionerByRatio::SetPosition)
        .Method("RestorePosition", &PositionerByRatio::RestorePosition);
}

void PositionerByRatio::Awake() {
    const Engine::Transform* target = _transformToReposition.Get();
    if (target == nullptr) {
        Engine::Log::Error("[PositionerByRatio] No transform to reposition: it stays where it is", this);
        return;
    }
    _needToReposition = ScreenRatio::IsLowRatio();
    _cachedPosition = Engine::Vector2(target->localPosition());
    OnInitialized();
    if (_repositionOnInit) SetLowAspectPosition();
}

void PositionerByRatio::SetLowAspectPosition() {
    if (_needToReposition) SetPositionInternal(GetLowAspectPosition(), _repositionDuration);
}

void PositionerByRatio::SetPosition(Engine::Vector2 position, float duration) {
    if (_needToReposition) SetPositionInternal(position, duration);
}

void PositionerByRatio::RestorePosition() {
    if (_needToReposition) SetPositionInternal(_cachedPosition, _positionBackDuration);
}

void PositionerByRatio::SetPositionInternal(Engine::Vector2 position, float duration) {
    Engine::Transform* targetOrNull = _transformToReposition.Get();
    if (targetOrNull == nullptr) return;
    Engine::Transform& target = *targetOrNull;
    const Engine::Vector3 end(position.x, position.y, 0);
    if (Engine::Mathf::Approximately(duration, 0.f)) {
        target.SetLocalPosition(end);
        return;
    }
    ReplaceTween(Engine::Tween::LocalMove(target, end, duration));
}

Engine::Vector2 PositionerByRatio::GetLowAspectPosition() {
    const Engine::Transform* target = _transformToReposition.Get();
    const Engine::Vector3 current = target != nullptr ? target->localPosition() : Engine::Vector3::zero;
    return {_useX ? _lowAspectPosition.x : current.x, _useY ? _lowAspectPosition.y : current.y};
}

void PositionerByRatio::ReplaceTween(Engine::Tween::Tweener tween) {
    _activeTween.Kill(true);
    _activeTween = tween;
}

}  // namespace Curova::Utils::AspectRatio
