#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tweener.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/ISmoothScalingBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Scaling {

// Zooms the main camera (the one when this component woke): SetScale tweens its orthographic size
// to _targetSize over _duration seconds and raises _scaleCompleted at the end; a new SetScale
// kills the running zoom without its event. EndScaling stops it; ResetToDefault stops it and puts
// back the size the camera had when this component woke. Without a main camera it logs an error.
class CameraSizeScaler : public Engine::Behaviour,
                         public ISmoothScalingBehaviour,
                         public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CameraSizeScaler>& t);

    void Awake() override;
    void SetScale() override;
    void EndScaling() override { _scaleTween.Kill(); }
    void ResetToDefault() override;

private:
    float _targetSize = 0;
    float _duration = 1;
    Engine::Event<> _scaleCompleted;
    float _initSize = 0;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Tween::Tweener _scaleTween;
};

}  // namespace CoreFramework::TransformModule::Scaling
