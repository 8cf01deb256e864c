#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Scalers {

class ScaleMultiplier;

// Sizes the hint with the camera: the multiplier is the main camera's orthographic size times
// _cameraMultiplier, measured when it starts and on ResetToDefault, and handed to the scale
// multiplier on DispatchCameraMultiplier.
class CameraSizeMultiplier : public Engine::Behaviour,
                             public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CameraSizeMultiplier>& t);

    void Start() override;
    // Without a main camera the multiplier stays as it was, with a warning.
    void ResetToDefault() override;
    void DispatchCameraMultiplier();

    float Multiplier() const { return _multiplier; }

private:
    float _cameraMultiplier = 1;
    Engine::Ref<ScaleMultiplier> _scaleMultiplier;
    float _multiplier = 1;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Curova::Tutorial::Scalers
