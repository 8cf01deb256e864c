#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/IScalingBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Scaling {

// Sets the orthographic size of the main camera (the one when this component woke) to
// _targetSize at once; ResetToDefault puts back the size it had then. Without a main camera it
// logs an error.
class CameraSizeSetter : public Engine::Behaviour,
                         public IScalingBehaviour,
                         public CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CameraSizeSetter>& t);

    void Awake() override;
    void SetScale() override { SetSize(_targetSize); }
    void ResetToDefault() override { SetSize(_initSize); }

private:
    void SetSize(float size);

    float _targetSize = 0;
    float _initSize = 0;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace CoreFramework::TransformModule::Scaling
