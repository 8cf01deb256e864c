/*
 * Works out a jump and then plays it as a tween. SetPosition stores the end, height and duration
 * and calls Jump, which reads only those stored values and the data's hop count and ease. Jump
 * called by itself therefore repeats the last end, height and duration without measuring the
 * distance again.
 */
#include "game/common/motion/ClampedJumper.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/motion/Detail/JumpTween.h"

namespace Curova::Common {

void ClampedJumper::Reflect(Engine::TypeBuilder<ClampedJumper>& t) {
    t.Field("_jumpTransform", &ClampedJumper::_jumpTransform)
        .Field("_jumpData", &ClampedJumper::_jumpData)
        .Field("_camera", &ClampedJumper::_camera)
        .Field("_localJump", &ClampedJumper::_localJump)
        .Field("_fixedDuration", &ClampedJumper::_fixedDuration)
        .Field("_fixedPower", &ClampedJumper::_fixedPower)
        .Field("_jumpCompleted", &ClampedJumper::_jumpCompleted)
        .Method("SetPosition", &ClampedJumper::SetPosition)
        .Method("Jump", &ClampedJumper::Jump)
        .Method("EndJump", &ClampedJumper::EndJump);
}

void ClampedJumper::Awake() {
    if (!_camera) _camera = Engine::Camera::main();
}

void ClampedJumper::SetPosition(Engine::Vector2 end) {
    const Data::ClampedJumpData* data = _jumpData.Get();
    const Engine::Camera* camera = _camera.Get();
    // Both are needed even with _fixedPower set, and a missing one leaves the stored jump
    // unchanged.
    if (data == nullptr || camera == nullptr) {
        Engine::Log::Error(data == nullptr ? "[ClampedJumper] No jump data" : "[ClampedJumper] No camera", this);
        return;
    }
    _endPosition = end;
    const Engine::Vector2 start(transform().position());
    // The fixed power is the data's own number, not scaled by the camera's size.
    _power = _fixedPower ? data->Power() : data->GetPower(start, end, camera->orthographicSize());
    _duration = data->Duration() * (_fixedDuration ? 1.f : data->GetMultiplier(start, end));
    Jump();
}

void ClampedJumper::Jump() {
    // Killed before the checks, so a running jump stops even when no new one can start.
    _jumpTween.Kill();
    Engine::Transform* jumper = _jumpTransform.Get();
    const Data::ClampedJumpData* data = _jumpData.Get();
    if (jumper == nullptr || data == nullptr) return;
    _jumpTween = Detail::JumpTo(*jumper, _endPosition, _power, data->GetJumpCount(), _duration, _localJump, data->GetEaseType())
                     .OnComplete([this] { _jumpCompleted.Invoke(); });
}

}  // namespace Curova::Common
