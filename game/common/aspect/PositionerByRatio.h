#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// Moves _transformToReposition to a place meant for low-ratio screens, and back. When it first
// wakes it notes whether the screen is of low ratio and caches the target's local x and y; on a
// high-ratio screen every operation does nothing. A duration of 0 sets the position at once, any
// other first completes a running tween of this component and then tweens there.
class PositionerByRatio : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PositionerByRatio>& t);

    void Awake() override;
    void OnDestroy() override { _activeTween.Kill(); }

    // To the low-aspect position over _repositionDuration.
    void SetLowAspectPosition();
    void SetPosition(Engine::Vector2 position, float duration);
    // Back to the cached position over _positionBackDuration.
    void RestorePosition();

    Engine::Transform* TargetTransform() const { return _transformToReposition.Get(); }
    Engine::Vector2 LowAspectPosition() const { return _lowAspectPosition; }
    bool UseX() const { return _useX; }
    bool UseY() const { return _useY; }
    const Engine::Tween::Tweener& ActiveTween() const { return _activeTween; }

protected:
    virtual void OnInitialized() {}
    // Sets or tweens the target's local position to (x, y, 0).
    virtual void SetPositionInternal(Engine::Vector2 position, float duration);
    // _lowAspectPosition on the used axes, the target's current local value on the others.
    virtual Engine::Vector2 GetLowAspectPosition();

    // Completes a still-running tween, then keeps `tween` as the active one.
    void ReplaceTween(Engine::Tween::Tweener tween);
    Engine::Vector2 CachedPosition() const { return _cachedPosition; }

private:
    Engine::Ref<Engine::Transform> _transformToReposition;
    float _repositionDuration = 0;
    float _positionBackDuration = 0;
    Engine::Vector2 _lowAspectPosition;
    bool _repositionOnInit = false;
    bool _useX = true;
    bool _useY = true;
    bool _needToReposition = false;
    Engine::Vector2 _cachedPosition;
    Engine::Tween::Tweener _activeTween;
};

}  // namespace Curova::Utils::AspectRatio
