/*
 * Plays a tweened jump in two stages: SetPosition stores the end, height and length, and Jump
 * builds the tween from those stored values. Keeping them as fields is what lets Jump be called
 * alone to repeat a jump. At most one tween runs at a time, held in _jumpTween.
 */
#include "gameplay/transform/Jumper.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"

namespace TransformModule::PositionDisplacement {

void Jumper::Reflect(Engine::TypeBuilder<Jumper>& t) {
    t.Field("_jumpData", &Jumper::_jumpData)
        .Field("_localJump", &Jumper::_localJump)
        .Field("_jumpCompleted", &Jumper::_jumpCompleted)
        .Method("Jump", &Jumper::Jump)
        .Method("SetPosition", &Jumper::SetPosition)
        .Method("EndJump", &Jumper::EndJump);
}

void Jumper::SetPosition(Engine::Vector2 targetPosition) {
    const auto* data = _jumpData.Get();
    // Checked before any field is written, so a failed call leaves the running jump and the values
    // for the next repeat as they were.
    if (data == nullptr) {
        Engine::Log::Error("[Jumper] No jump data", this);
        return;
    }
    _endPosition = targetPosition;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector2 start(position.x, position.y);
    _power = data->GetPower(start, targetPosition);
    _duration = data->GetDuration(start, targetPosition);
    Jump();
}

// The jump belongs to this component (it dies with it), so its callback never outlives it.
void Jumper::Jump() {
    // The old tween has to go first, or two would move the same transform and the earlier handle
    // would be lost, out of EndJump's reach.
    _jumpTween.Kill();
    const auto* data = _jumpData.Get();
    // A repeat can run without data, since height and length are already stored; it then makes one
    // hop and sets no ease. Before the first SetPosition, both are 0.
    const int jumps = data != nullptr ? data->GetJumpCount() : 1;
    const Engine::Vector3 end(_endPosition.x, _endPosition.y, 0);
    _jumpTween = _localJump ? Engine::Tween::LocalJump(transform(), end, _power, jumps, _duration)
                            : Engine::Tween::Jump(transform(), end, _power, jumps, _duration);
    if (data != nullptr) _jumpTween.SetEase(data->GetEaseType());
    _jumpTween.SetTarget(*this).OnComplete([this] { _jumpCompleted.Invoke(); });
}

}  // namespace TransformModule::PositionDisplacement
