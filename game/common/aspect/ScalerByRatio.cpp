/*
 * Computes the scales for low-ratio screens and writes them to the target. Awake must run first,
 * since it stores the screen's class and the scale that later results start from. SetScale and
 * RestoreScale only work out end values; both pass through Scale, which decides whether anything
 * happens and whether it is animated.
 */
#include "game/common/aspect/ScalerByRatio.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {

void ScalerByRatio::Reflect(Engine::TypeBuilder<ScalerByRatio>& t) {
    t.Field("_visualizationToScale", &ScalerByRatio::_visualizationToScale)
        .Field("_scaleDuration", &ScalerByRatio::_scaleDuration)
        .Field("_backScaleDuration", &ScalerByRatio::_backScaleDuration)
        .Field("_resizedScale", &ScalerByRatio::_resizedScale)
        .Field("_scaleOnInit", &ScalerByRatio::_scaleOnInit)
        .Field("_highAspectRatioFilter", &ScalerByRatio::_highAspectRatioFilter)
        .Field("_xValueReversed", &ScalerByRatio::_xValueReversed)
        .Field("_yValueReversed", &ScalerByRatio::_yValueReversed)
        .Method("SetScale", &ScalerByRatio::SetScale)
        .Method("RestoreScale", &ScalerByRatio::RestoreScale);
}

void ScalerByRatio::Awake() {
    const Engine::Transform* target = _visualizationToScale.Get();
    // Returning here leaves _needToRescale false, so later calls to Scale end at its first check;
    // the filter is left untouched.
    if (target == nullptr) {
        Engine::Log::Error("[ScalerByRatio] No visualization to scale: it keeps its size", this);
        return;
    }
    _needToRescale = ScreenRatio::IsLowRatio();
    _cachedScale = Engine::Vector2(target->localScale());
    if (auto* filter = _highAspectRatioFilter.Get()) filter->SetState(!_needToRescale);
}

void ScalerByRatio::Start() {
    if (_scaleOnInit) SetScale();
}

void ScalerByRatio::SetScale() {
    // Starts from the cached scale, not the current one, so repeated calls do not shrink further:
    // a cached (1, 2) at 0.6 gives (0.6, 1.2) each time, or (-0.6, 1.2) with x reversed.
    Scale(GetScale(_cachedScale.x * _resizedScale, _xValueReversed),
          GetScale(_cachedScale.y * _resizedScale, _yValueReversed), _scaleDuration);
}

void ScalerByRatio::Scale(float x, float y, float duration) {
    if (!_needToRescale) return;
    Engine::Transform* targetOrNull = _visualizationToScale.Get();
    if (targetOrNull == nullptr) return;
    Engine::Transform& target = *targetOrNull;
    const Engine::Vector3 end(x, y, 0);
    if (Engine::Mathf::Approximately(duration, 0.f)) {
        target.SetLocalScale(end);
        return;
    }
    _scaleTween.Kill(true);
    _scaleTween = Engine::Tween::Scale(target, end, duration);
}

void ScalerByRatio::RestoreScale() { Scale(_cachedScale.x, _cachedScale.y, _backScaleDuration); }

}  // namespace Curova::Utils::AspectRatio
