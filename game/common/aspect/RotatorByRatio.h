#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// Turns _transformToRerotate to angles meant for low-ratio screens, and back. When it first wakes
// it notes whether the screen is of low ratio and caches the target's world Euler angles; values
// are applied as local angles, the short way (content keeps such targets under unrotated
// parents, so both agree). On a high-ratio screen every operation does nothing. A duration of 0
// sets the angles at once, any other first completes a running tween of this component.
class RotatorByRatio : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RotatorByRatio>& t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _activeTween.Kill(); }

    // To _lowAspectRotation over _rotateDuration.
    void SetLowAspectRotation();
    void SetRotation(Engine::Vector3 eulerAngles, float duration);
    // Back to the cached angles over _rotateBackDuration.
    void RestoreRotation();

    Engine::Transform* TargetTransform() const { return _transformToRerotate.Get(); }
    Engine::Vector3 LowAspectRotation() const { return _lowAspectRotation; }

protected:
    virtual void OnPrepared() {}
    virtual void SetRotationInternal(Engine::Vector3 eulerAngles, float duration);

private:
    Engine::Ref<Engine::Transform> _transformToRerotate;
    float _rotateDuration = 0;
    float _rotateBackDuration = 0;
    Engine::Vector3 _lowAspectRotation;
    bool _repositionOnInit = false;
    bool _needToRotate = false;
    Engine::Vector3 _cachedRotation;
    Engine::Tween::Tweener _activeTween;
};

}  // namespace Curova::Utils::AspectRatio
