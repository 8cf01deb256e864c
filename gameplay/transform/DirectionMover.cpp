/*
 * Runs a per-frame drift as a coroutine started by Begin and stopped through its cancellation
 * token. Begin refuses to start without data, and the loop then reads the data again on each step,
 * so a change of speed takes effect while drifting.
 */
#include "gameplay/transform/DirectionMover.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void DirectionMover::Reflect(Engine::TypeBuilder<DirectionMover>& t) {
    t.Field("_movementData", &DirectionMover::_movementData)
        .Method("Begin", &DirectionMover::Begin)
        .Method("End", &DirectionMover::End);
}

void DirectionMover::Begin() {
    if (!_movementData) {
        Engine::Log::Error("[DirectionMover] No movement data", this);
        return;
    }
    // Restart cancels the previous loop before this one starts, so two drifts never add up.
    Move(_cancellationToken.Restart()).Forget();
}

// A member coroutine: the engine ends its wait when this component is destroyed.
Engine::Async::Task<> DirectionMover::Move(Engine::Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (const Datas::MovementData* data = _movementData.Get()) {
            // Scaling by the frame time keeps the speed independent of the frame rate: 5 units per
            // second over 0.02 s is 0.1.
            const float distance = data->Speed() * Engine::Time::deltaTime();
            transform().Translate({data->Direction().x * distance, data->Direction().y * distance, 0});
        }
        co_await Engine::Async::WaitForEndOfFrame(token);
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
