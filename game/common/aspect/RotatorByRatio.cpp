#include "game/common/aspect/RotatorByRatio.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {

void RotatorByRatio::Reflect(Engine::TypeBuilder<RotatorByRatio>& t) {
    t.Field("_transformToRerotate", &RotatorByRatio::_transformToRerotate)
        .Field("_rotateDuration", &RotatorByRatio::_rotateDuration)
        .Field("_rotateBackDuration", &RotatorByRatio::_rotateBackDuration)
        .Field("_lowAspectRotation", &RotatorByRatio::_lowAspectRotation)
        .Field("_repositionOnInit", &RotatorByRatio::_repositionOnInit)
        .Method("SetLowAspectRotation", &RotatorByRatio::SetLowAspectRotation)
        .Method("SetRotation", &RotatorByRatio::SetRotation)
        .Method("RestoreRotation", &RotatorByRatio::RestoreRotation);
}

void RotatorByRatio::Awake() {
    const Engine::Transform* target = _transformToRerotate.Get();
    if (target == nullptr) {
        Engine::Log::Error("[RotatorByRatio] No transform to rotate: it keeps its angles", this);
        return;
    }
    _needToRotate = ScreenRatio::IsLowRatio();
    _cachedRotation = target->eulerAngles();
    OnPrepared();
}

void RotatorByRatio::Start() {
    if (_repositionOnInit) SetLowAspectRotation();
}

void RotatorByRatio::SetLowAspectRotation() {
    if (_needToRotate) SetRotationInternal(_lowAspectRotation, _rotateDuration);
}

void RotatorByRatio::SetRotation(Engine::Vector3 eulerAngles, float duration) {
    if (_needToRotate) SetRotationInternal(eulerAngles, duration);
}

void RotatorByRatio::RestoreRotation() {
    if (_needToRotate) SetRotationInternal(_cachedRotation, _rotateBackDuration);
}

void RotatorByRatio::SetRotationInternal(Engine::Vector3 eulerAngles, float duration) {
    Engine::Transform* targetOrNull = _transformToRerotate.Get();
    if (targetOrNull == nullptr) return;
    Engine::Transform& target = *targetOrNull;
    if (Engine::Mathf::Approximately(duration, 0.f)) {
        target.SetLocalEulerAngles(eulerAngles);
        return;
    }
    _activeTween.Kill(true);
    _activeTween = Engine::Tween::LocalRotate(target, eulerAngles, duration, Engine::Tween::RotateMode::Fast);
}

}  // namespace Curova::Utils::AspectRatio
