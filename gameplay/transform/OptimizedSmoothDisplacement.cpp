/*
 * Eases an object towards a target with a per-frame routine. The routine reads _targetPosition
 * afresh on each pass, which is how a new target reaches a follow in progress without a restart.
 */
#include "gameplay/transform/OptimizedSmoothDisplacement.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void OptimizedSmoothDisplacement::Reflect(Engine::TypeBuilder<OptimizedSmoothDisplacement>& t) {
    t.Field("_speed", &OptimizedSmoothDisplacement::_speed)
        .Method("SetPosition", &OptimizedSmoothDisplacement::SetPosition)
        .Method("BeginMove", &OptimizedSmoothDisplacement::BeginMove)
        .Method("StopMove", &OptimizedSmoothDisplacement::StopMove);
}

void OptimizedSmoothDisplacement::BeginMove(Engine::Vector2 targetPosition) {
    // Stopping first keeps two routines from moving the same object. It also runs when nothing was
    // started, with an empty handle.
    StopMove();
    _targetPosition = targetPosition;
    _moveRoutine = Engine::Async::StartRoutine(*this, Follow());
}

void OptimizedSmoothDisplacement::StopMove() {
    Engine::Async::StopRoutine(*this, _moveRoutine);
    _moveRoutine = {};
}

// The routine ends with the component's activity, so `this` stays valid across the waits. The
// end-of-frame wait allocates nothing.
Engine::Async::Routine OptimizedSmoothDisplacement::Follow() {
    while (isActiveAndEnabled()) {
        // Speed 5 and a 0.02 s frame give 0.1, a tenth of the remaining gap. A 0.25 s frame would
        // give 1.25; the clamp makes it 1, landing on the target instead of passing it.
        const float share = std::clamp(_speed * Engine::Time::deltaTime(), 0.f, 1.f);
        const Engine::Vector3 position = transform().position();
        transform().SetPosition({position.x + (_targetPosition.x - position.x) * share,
                                 position.y + (_targetPosition.y - position.y) * share, 0});
        co_await Engine::Async::WaitForEndOfFrame();
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
