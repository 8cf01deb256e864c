/*
 * Runs a routine that moves a transform towards a target at each end of frame and raises an event
 * on arrival. BeginMove starts it and StopMove ends it, while SetPosition may change the target at
 * any time because the loop reads _targetPosition on every pass.
 */
#include "game/common/drag/OptimizedSmoothDisplacementWithTarget.h"

#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/drag/Detail/FollowStep.h"

namespace Curova::Common {

void OptimizedSmoothDisplacementWithTarget::Reflect(Engine::TypeBuilder<OptimizedSmoothDisplacementWithTarget>& t) {
    t.Field("_targetTransform", &OptimizedSmoothDisplacementWithTarget::_targetTransform)
        .Field("_speed", &OptimizedSmoothDisplacementWithTarget::_speed)
        .Field("_onTargetPositionReached", &OptimizedSmoothDisplacementWithTarget::_onTargetPositionReached)
        .Method("BeginMove", &OptimizedSmoothDisplacementWithTarget::BeginMove)
        .Method("StopMove", &OptimizedSmoothDisplacementWithTarget::StopMove)
        .Method("SetPosition", &OptimizedSmoothDisplacementWithTarget::SetPosition);
}

void OptimizedSmoothDisplacementWithTarget::BeginMove(Engine::Vector2 target) {
    // Ends any earlier follow, so two routines never move the same transform at once.
    StopMove();
    SetPosition(target);
    _moveRoutine = Engine::Async::StartRoutine(*this, Follow());
}

void OptimizedSmoothDisplacementWithTarget::StopMove() {
    Engine::Async::StopRoutine(*this, _moveRoutine);
    _moveRoutine = {};
}

void OptimizedSmoothDisplacementWithTarget::SetPosition(Engine::Vector2 target) {
    _targetPosition = target;
    // Arms the arrival event again, even if the new target equals the old one.
    _invokeEvent = true;
}

// The routine ends with the component's activity, so `this` stays valid across the waits.
Engine::Async::Routine OptimizedSmoothDisplacementWithTarget::Follow() {
    for (;;) {
        // Waiting comes first, so the continue below still gives up the frame instead of spinning.
        co_await Engine::Async::WaitForEndOfFrame();
        Engine::Transform* moved = _targetTransform.Get();
        if (moved == nullptr) continue;
        DragAndDrop::Detail::StepTowards(*moved, _targetPosition, _speed);
        // The comparison is with a squared distance: 0.001 means about 0.032 units.
        if (_invokeEvent && (Engine::Vector2(moved->position()) - _targetPosition).sqrMagnitude() < Threshold) {
            // Cleared before the event, so a listener that calls SetPosition can arm it again for
            // its new target.
            _invokeEvent = false;
            _onTargetPositionReached.Invoke();
        }
    }
}

}  // namespace Curova::Common
