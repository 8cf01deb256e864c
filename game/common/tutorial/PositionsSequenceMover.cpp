/*
 * Listens on the tutorial channel for positions and a duration, stores them, and tweens a target
 * along a Catmull-Rom path when Move is called. Receiving positions does not start a movement by
 * itself: it raises events, and Move works from whatever was stored last. One tweener is held at a
 * time, and it is completed before another replaces it.
 */
#include "game/common/tutorial/PositionsSequenceMover.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"
#include "framework/filters/IFilterBehaviour.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/TutorialChannel.h"

namespace Curova::Tutorial::Movers {
namespace {

using Messaging::TutorialChannel;

TutorialChannel& Channel() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TutorialChannel>();
}

constexpr int kPathResolution = 10;

}  // namespace

void PositionsSequenceMover::Reflect(Engine::TypeBuilder<PositionsSequenceMover>& t) {
    t.Field("_target", &PositionsSequenceMover::_target)
        .Field("_filterBehaviour", &PositionsSequenceMover::_filterBehaviour)
        .Field("_duration", &PositionsSequenceMover::_duration)
        .Field("_onComplete", &PositionsSequenceMover::_onComplete)
        .Field("_startPositionDispatched", &PositionsSequenceMover::_startPositionDispatched)
        .Field("_setPositionsSequence", &PositionsSequenceMover::_setPositionsSequence)
        .Method("SetPositionsSequence", &PositionsSequenceMover::SetPositionsSequence)
        .Method("SetDuration", &PositionsSequenceMover::SetDuration)
        .Method("Move", &PositionsSequenceMover::Move)
        .Method("ResetStartPosition", &PositionsSequenceMover::ResetStartPosition)
        .Method("Kill", &PositionsSequenceMover::Kill);
}

void PositionsSequenceMover::OnEnable() {
    // Each listener added here has its matching removal in OnDisable; a signal sent while the
    // component is disabled is missed, and the values stored earlier stay in use.
    Channel().GetSignal<TutorialChannel::HintPositionsSet>().AddListener(
        this, &PositionsSequenceMover::SetPositionsSequence);
    Channel().GetSignal<TutorialChannel::HintDurationSequenceSet>().AddListener(
        this, &PositionsSequenceMover::SetDuration);
}

void PositionsSequenceMover::OnDisable() {
    Channel().GetSignal<TutorialChannel::HintPositionsSet>().RemoveListener(
        this, &PositionsSequenceMover::SetPositionsSequence);
    Channel().GetSignal<TutorialChannel::HintDurationSequenceSet>().RemoveListener(
        this, &PositionsSequenceMover::SetDuration);
}

void PositionsSequenceMover::SetPositionsSequence(const std::vector<Engine::Vector3>& positions) {
    _positions = positions;
    if (_positions.empty()) {
        Engine::Log::Error("Hint error, hint move positions count = 0.", this);
    } else {
        // Only x and y are passed on: a first position of (1, 2, 5) is raised as (1, 2).
        _startPositionDispatched.Invoke({_positions.front().x, _positions.front().y});
    }
    // Raised last, after the positions are stored and the start position is out, so a handler that
    // calls Move already gets the new path. It is raised for an empty path too.
    _setPositionsSequence.Invoke();
}

// The path tween is killed with completion by the next move, Kill and OnDestroy; it belongs to
// this component, so its completion never reaches a freed one.
void PositionsSequenceMover::Move() {
    auto* filter = _filterBehaviour.Get();
    // A refusal returns before the kill below, so a path already running carries on undisturbed.
    if (filter == nullptr || !filter->IsPermitted()) return;
    // Completing the old path raises its _onComplete here, before the new tween exists. This also
    // happens when the target or the positions turn out to be missing and no new path follows.
    _animation.Kill(true);
    Engine::Transform* moved = _target.Get();
    if (moved == nullptr || _positions.empty()) return;
    _animation = Engine::Tween::Path(*moved, _positions, _duration, Engine::Tween::PathType::CatmullRom,
                                     kPathResolution)
                     .SetTarget(*this)
                     .OnComplete([this] { _onComplete.Invoke(); });
}

void PositionsSequenceMover::ResetStartPosition() {
    // Moves this component's own transform, which need not be _target.
    if (!_positions.empty()) transform().SetPosition(_positions.front());
}

}  // namespace Curova::Tutorial::Movers
