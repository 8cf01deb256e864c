/*
 * Moves a transform to a requested point with a jump tween. SetPosition stores the end point,
 * takes power and duration from the jump data and calls Jump, which starts the tween from those
 * stored values. Jump called by itself therefore repeats the last end point, power and duration.
 */
#include "game/common/motion/SimpleJumper.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/motion/Detail/JumpTween.h"

namespace Curova::Common {

void SimpleJumper::Reflect(Engine::TypeBuilder<SimpleJumper>& t) {
    t.Field("_jumpTransform", &SimpleJumper::_jumpTransform)
        .Field("_jumpData", &SimpleJumper::_jumpData)
        .Field("_localJump", &SimpleJumper::_localJump)
        .Field("_fixedDuration", &SimpleJumper::_fixedDuration)
        .Field("_fixedPower", &SimpleJumper::_fixedPower)
        .Field("_jumpCompleted", &SimpleJumper::_jumpCompleted)
        .Method("SetPosition", &SimpleJumper::SetPosition)
        .Method("Jump", &SimpleJumper::Jump)
        .Method("EndJump", &SimpleJumper::EndJump);
}

void SimpleJumper::SetPosition(Engine::Vector2 end) {
    const auto* data = _jumpData.Get();
    if (data == nullptr) {
        Engine::Log::Error("[SimpleJumper] No jump data", this);
        return;
    }
    _endPosition = end;
    // The way is measured from this component's own transform, though the tween moves
    // _jumpTransform, which may be another object.
    const Engine::Vector2 start(transform().position());
    _power = _fixedPower ? data->Power() : data->GetPower(start, end);
    _duration = _fixedDuration ? data->Duration() : data->GetDuration(start, end);
    Jump();
}

void SimpleJumper::Jump() {
    // Comes before the null checks, so a running jump stops even when no new one can start.
    _jumpTween.Kill();
    Engine::Transform* jumper = _jumpTransform.Get();
    const auto* data = _jumpData.Get();
    if (jumper == nullptr || data == nullptr) return;
    _jumpTween = Detail::JumpTo(*jumper, _endPosition, _power, data->GetJumpCount(), _duration, _localJump, data->GetEaseType())
                     .OnComplete([this] { _jumpCompleted.Invoke(); });
}

}  // namespace Curova::Common
