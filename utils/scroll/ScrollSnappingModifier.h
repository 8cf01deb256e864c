#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "utils/scroll/BaseScrollModifier.h"

namespace Scroll {

// Brings an item to the centre after a motion: a tween of the root lasting `_clampSpeedValue`
// seconds per unit of the item's distance from the centre. Destroying the modifier kills it.
class ScrollSnappingModifier : public BaseScrollModifier {
public:
    ~ScrollSnappingModifier() override { _moveTween.Kill(); }

    void SetSnappingModifierParameters(Engine::Transform& root, float clampValue, Engine::Tween::Ease ease);
    // Stops a snap under way (a drag has begun).
    void OnStartScroll() { _moveTween.Kill(); }
    // Snaps to item `id` with the modifier's own ease.
    void SnappingContent(int id, std::function<void()> onUpdate) {
        MoveToTargetById(id, _animationEase, std::move(onUpdate));
    }
    // `onUpdate` (may be empty) runs at every step of the snap and once more when it ends (only
    // then for an item already at the centre).
    // Unknown ids do nothing.
    virtual void MoveToTargetById(int id, Engine::Tween::Ease ease, std::function<void()> onUpdate);

protected:
    // A tween of the root that brings `item` to the centre.
    virtual Engine::Tween::Tweener TweenToCentre(Engine::Transform& root, const Engine::Transform& item,
                                                 float duration);

private:
    Engine::Tween::Tweener _moveTween;
    float _clampSpeedValue = 0;
    Engine::Ref<Engine::Transform> _rootTransform;
    Engine::Tween::Ease _animationEase = Engine::Tween::Ease::Unset;
};

}  // namespace Scroll
