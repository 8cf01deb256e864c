/*
 * Measures a hint scale from the camera and passes it on later. Start looks the camera up and
 * takes the first measurement; DispatchCameraMultiplier only sends the stored value, so a change
 * of camera size shows after the next ResetToDefault.
 */
#include "game/common/tutorial/CameraSizeMultiplier.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/tutorial/ScaleMultiplier.h"

namespace Curova::Tutorial::Scalers {

void CameraSizeMultiplier::Reflect(Engine::TypeBuilder<CameraSizeMultiplier>& t) {
    t.Base<IResettableBehaviour>()
        .Field("_cameraMultiplier", &CameraSizeMultiplier::_cameraMultiplier)
        .Field("_scaleMultiplier", &CameraSizeMultiplier::_scaleMultiplier)
        .Method("ResetToDefault", &CameraSizeMultiplier::ResetToDefault)
        .Method("DispatchCameraMultiplier", &CameraSizeMultiplier::DispatchCameraMultiplier);
}

void CameraSizeMultiplier::Start() {
    _camera = Engine::Camera::main();
    ResetToDefault();
}

void CameraSizeMultiplier::ResetToDefault() {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        Engine::Log::Warning("[CameraSizeMultiplier] No main camera to size the hint by", this);
        return;
    }
    // An orthographic size of 5 with a _cameraMultiplier of 0.5 gives 2.5. Before any measurement
    // the value is 1.
    _multiplier = camera->orthographicSize() * _cameraMultiplier;
}

void CameraSizeMultiplier::DispatchCameraMultiplier() {
    if (auto* scaler = _scaleMultiplier.Get()) scaler->SetMultiplie(_multiplier);
}

}  // namespace Curova::Tutorial::Scalers
