/*
 * Plays a bounce as one tween sequence, built afresh from the scale data on each SetScale.
 * SetScale, EndScaling and ResetToDefault share a single sequence handle and kill it first, so one
 * component never runs two bounces at once. Awake has to run before ResetToDefault, which relies
 * on the scale stored there.
 */
#include "gameplay/transform/BounceScaler.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace CoreFramework::TransformModule::Scaling {

void BounceScaler::Reflect(Engine::TypeBuilder<BounceScaler>& t) {
    t.Field("_selfTransform", &BounceScaler::_selfTransform)
        .Field("_scaleData", &BounceScaler::_scaleData)
        .Field("_onScaleComplete", &BounceScaler::_onScaleComplete)
        .Method("SetScale", &BounceScaler::SetScale)
        .Method("EndScaling", &BounceScaler::EndScaling)
        .Method("ResetToDefault", &BounceScaler::ResetToDefault);
}

void BounceScaler::Awake() {
    if (const Engine::Transform* self = _selfTransform.Get()) {
        _initScale = {self->localScale().x, self->localScale().y};
    }
}

// The sequence belongs to this component, so its callback never outlives it.
void BounceScaler::SetScale() {
    // Killed before the checks, so a call that fails below still stops the running bounce.
    _scaleSequence.Kill();
    Engine::Transform* self = _selfTransform.Get();
    const Datas::ScaleData* data = _scaleData.Get();
    if (self == nullptr || data == nullptr) {
        Engine::Log::Error(
            self == nullptr ? "[BounceScaler] No transform to scale" : "[BounceScaler] No scale data", this);
        return;
    }
    // The steps share the duration evenly: 1.5 seconds over 3 scales gives 0.5 seconds each.
    const float step = data->Duration() / static_cast<float>(data->Scales().size());
    _scaleSequence = Engine::Tween::NewSequence();
    for (const Engine::Vector2 scale : data->Scales()) {
        _scaleSequence.Append(Engine::Tween::Scale(*self, {scale.x, scale.y, 0}, step));
    }
    // Ease, loops and relative mode are set on the sequence as a whole, not on its single steps.
    _scaleSequence.SetEase(data->EaseType())
        .SetLoops(data->LoopCount(), data->LoopType())
        .SetRelative(data->IsRelative())
        .SetTarget(*this)
        .OnComplete([this] { _onScaleComplete.Invoke(); });
}

void BounceScaler::ResetToDefault() {
    // A sequence left running would overwrite the restored scale.
    _scaleSequence.Kill();
    if (Engine::Transform* self = _selfTransform.Get()) self->SetLocalScale({_initScale.x, _initScale.y, 0});
}

}  // namespace CoreFramework::TransformModule::Scaling
