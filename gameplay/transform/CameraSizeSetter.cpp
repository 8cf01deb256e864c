/*
 * Writes sizes at once to the camera found in Awake. SetScale and ResetToDefault both go through
 * SetSize, which logs when there is no camera.
 */
#include "gameplay/transform/CameraSizeSetter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Scaling {

void CameraSizeSetter::Reflect(Engine::TypeBuilder<CameraSizeSetter>& t) {
    t.Field("_targetSize", &CameraSizeSetter::_targetSize)
        .Method("SetScale", &CameraSizeSetter::SetScale)
        .Method("ResetToDefault", &CameraSizeSetter::ResetToDefault);
}

void CameraSizeSetter::Awake() {
    _camera = Engine::Camera::main();
    // Read once, so repeated SetScale calls don't change the size that ResetToDefault restores.
    if (const Engine::Camera* camera = _camera.Get()) _initSize = camera->orthographicSize();
}

void CameraSizeSetter::SetSize(float size) {
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetOrthographicSize(size);
    } else {
        Engine::Log::Error("[CameraSizeSetter] No main camera", this);
    }
}

}  // namespace CoreFramework::TransformModule::Scaling
