#include "utils/scroll/ScrollSnappingModifier.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Scroll {

void ScrollSnappingModifier::SetSnappingModifierParameters(Engine::Transform& root, float clampValue,
                                                           Engine::Tween::Ease ease) {
    _rootTransform = &root;
    _clampSpeedValue = clampValue;
    _animationEase = ease;
}

void ScrollSnappingModifier::MoveToTargetById(int id, Engine::Tween::Ease ease,
                                              std::function<void()> onUpdate) {
    _moveTween.Kill();
    Engine::Transform* root = _rootTransform.Get();
    if (root == nullptr || id < 0 || id >= static_cast<int>(_childObjects.size())) return;
    const Engine::Transform* item = _childObjects[id].Get();
    if (item == nullptr) return;
    const float duration = _clampSpeedValue * std::fabs(Coordinate(*item));
    _moveTween = TweenToCentre(*root, *item, duration).SetEase(ease);
    if (!onUpdate) return;
    // A snap of no length has no steps: only its end.
    if (duration > 0) _moveTween.OnUpdate(onUpdate);
    _moveTween.OnComplete(onUpdate);
}

Engine::Tween::Tweener ScrollSnappingModifier::TweenToCentre(Engine::Transform& root,
                                                             const Engine::Transform& item, float duration) {
    // Both positions are world positions, so a root under a moved parent still centres the item.
    Engine::Vector3 target = root.position() - item.position();
    target.z = 0;
    return Engine::Tween::Move(root, target, duration);
}

}  // namespace Scroll
