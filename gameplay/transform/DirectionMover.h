#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/transform/Detail/LoopCancellation.h"
#include "gameplay/transform/IMovementBehaviour.h"
#include "gameplay/transform/MovementData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Drifts its object along its own axes by _movementData's Direction at its current Speed (world
// units per second), one step each frame from the frame of Begin until End or the component's
// destruction. One drift at a time: Begin ends a drift already running first. Without data Begin
// logs an error and starts nothing.
class DirectionMover : public Engine::Behaviour, public IMovementBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DirectionMover>& t);

    void Begin() override;
    void End() override { _cancellationToken.End(); }
    // Steps, then waits for the end of the frame, until `token` is cancelled.
    Engine::Async::Task<> Move(Engine::Async::CancellationToken token);

    void OnDestroy() override { End(); }

private:
    Engine::Ref<Datas::MovementData> _movementData;
    Detail::LoopCancellation _cancellationToken;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
