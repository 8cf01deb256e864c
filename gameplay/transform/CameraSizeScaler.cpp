/*
 * Takes the main camera and its size once, in Awake, and then animates that camera through a
 * single tween handle. SetScale, EndScaling and ResetToDefault all kill the current tween first,
 * so the component's own zooms never compete. If another camera becomes the main one later, this
 * component keeps working on the first.
 */
#include "gameplay/transform/CameraSizeScaler.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/CameraTweens.h"

namespace CoreFramework::TransformModule::Scaling {

void CameraSizeScaler::Reflect(Engine::TypeBuilder<CameraSizeScaler>& t) {
    t.Field("_targetSize", &CameraSizeScaler::_targetSize)
        .Field("_duration", &CameraSizeScaler::_duration)
        .Field("_scaleCompleted", &CameraSizeScaler::_scaleCompleted)
        .Method("SetScale", &CameraSizeScaler::SetScale)
        .Method("EndScaling", &CameraSizeScaler::EndScaling)
        .Method("ResetToDefault", &CameraSizeScaler::ResetToDefault);
}

void CameraSizeScaler::Awake() {
    _camera = Engine::Camera::main();
    if (const Engine::Camera* camera = _camera.Get()) _initSize = camera->orthographicSize();
}

// The tween belongs to this component, so its callback never outlives it.
void CameraSizeScaler::SetScale() {
    // Killed before the camera check, so a call that ends in the error still stops a running zoom.
    _scaleTween.Kill();
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        Engine::Log::Error("[CameraSizeScaler] No main camera", this);
        return;
    }
    _scaleTween =
        Engine::Tween::OrthoSize(*camera, _targetSize, _duration).SetTarget(*this).OnComplete([this] {
            _scaleCompleted.Invoke();
        });
}

void CameraSizeScaler::ResetToDefault() {
    // A tween left running would overwrite the restored size.
    _scaleTween.Kill();
    if (Engine::Camera* camera = _camera.Get()) camera->SetOrthographicSize(_initSize);
}

}  // namespace CoreFramework::TransformModule::Scaling
