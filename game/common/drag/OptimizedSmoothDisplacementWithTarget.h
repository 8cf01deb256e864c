#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Makes _targetTransform follow a target and tells when it has arrived: each end of frame, from
// BeginMove on, it moves the share _speed x frame time (at most all) of the way at depth 0, and
// once the squared distance falls below Threshold it raises _onTargetPositionReached, once per
// target set. SetPosition sets a new target without starting the follow.
class OptimizedSmoothDisplacementWithTarget
    : public Engine::Behaviour,
      public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static constexpr float Threshold = 0.001f;

    static void Reflect(Engine::TypeBuilder<OptimizedSmoothDisplacementWithTarget>& t);

    void BeginMove(Engine::Vector2 target);
    void StopMove();
    void SetPosition(Engine::Vector2 target) override;

private:
    Engine::Async::Routine Follow();

    Engine::Ref<Engine::Transform> _targetTransform;
    float _speed = 5;
    Engine::Event<> _onTargetPositionReached;
    Engine::Vector2 _targetPosition;
    bool _invokeEvent = false;
    Engine::Async::RoutineHandle _moveRoutine;
};

}  // namespace Curova::Common
