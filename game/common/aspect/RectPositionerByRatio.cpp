#include "game/common/aspect/RectPositionerByRatio.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"

namespace Curova::Utils::AspectRatio {

void RectPositionerByRatio::Reflect(Engine::TypeBuilder<RectPositionerByRatio>& t) {
    t.Base<PositionerByRatio>();
}

void RectPositionerByRatio::OnInitialized() {
    Engine::Transform* target = TargetTransform();
    if (target != nullptr && target->isRect()) {
        _targetTransform = static_cast<Engine::RectTransform*>(target);
    } else {
        Engine::Log::Error("[RectPositionerByRatio] The transform to reposition is no layout rectangle", this);
    }
}

void RectPositionerByRatio::SetPositionInternal(Engine::Vector2 position, float duration) {
    Engine::RectTransform* target = _targetTransform.Get();
    if (target == nullptr) return;
    if (Engine::Mathf::Approximately(duration, 0.f)) {
        target->SetAnchoredPosition(position);
        return;
    }
    ReplaceTween(Engine::Tween::AnchorPos(*target, position, duration));
}

Engine::Vector2 RectPositionerByRatio::GetLowAspectPosition() {
    const Engine::RectTransform* target = _targetTransform.Get();
    const Engine::Vector2 current = target != nullptr ? target->anchoredPosition() : Engine::Vector2();
    return {UseX() ? LowAspectPosition().x : current.x, UseY() ? LowAspectPosition().y : current.y};
}

}  // namespace Curova::Utils::AspectRatio
