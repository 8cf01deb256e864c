/*
 * Runs an end-of-frame routine that eases the object towards _targetPosition, while callers change
 * that target through SetPosition. The _moving flag decides how SetPosition treats its argument,
 * so BeginMove seeds the target while the flag is false and only then sets it and starts the
 * routine. One routine handle is kept, and a new start first stops the routine it names.
 */
#include "game/common/drag/OptimizedSmoothUpwardDisplacement.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/drag/Detail/FollowStep.h"

namespace Curova::DragAndDrop {

void OptimizedSmoothUpwardDisplacement::Reflect(Engine::TypeBuilder<OptimizedSmoothUpwardDisplacement>& t) {
    t.Field("_speed", &OptimizedSmoothUpwardDisplacement::_speed)
        .Method("BeginMove", &OptimizedSmoothUpwardDisplacement::BeginMove)
        .Method("StopMove", &OptimizedSmoothUpwardDisplacement::StopMove)
        .Method("SetPosition", &OptimizedSmoothUpwardDisplacement::SetPosition);
}

void OptimizedSmoothUpwardDisplacement::BeginMove(Engine::Vector2 target) {
    Engine::Log::Info("BeginMove", this);
    StopMove();
    // _moving is still false here, so the object's own position becomes the target; one left from
    // an earlier follow would otherwise pull the object at once.
    SetPosition(target);
    _moving = true;
    _moveRoutine = Engine::Async::StartRoutine(*this, Follow());
}

void OptimizedSmoothUpwardDisplacement::StopMove() {
    Engine::Log::Info("StopMove", this);
    Engine::Async::StopRoutine(*this, _moveRoutine);
    _moveRoutine = {};
    _moving = false;
}

void OptimizedSmoothUpwardDisplacement::SetPosition(Engine::Vector2 target) {
    const Engine::Vector3 position = transform().position();
    if (!_moving) {
        _targetPosition = Engine::Vector2(position);
    } else if (target.y > position.y) {
        // The test above compares with the object, not with the old target: at y 1 with target 5,
        // a call with 3 lowers the target to 3.
        _targetPosition = {position.x, target.y};
    }
}

// The routine ends with the component's activity, so `this` stays valid across the waits.
Engine::Async::Routine OptimizedSmoothUpwardDisplacement::Follow() {
    for (;;) {
        co_await Engine::Async::WaitForEndOfFrame();
        Detail::StepTowards(transform(), _targetPosition, _speed);
    }
}

}  // namespace Curova::DragAndDrop
