#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Makes its object follow a target: from BeginMove on, every frame the world position moves the
// share _speed x frame time (at most all) of the way to (target, 0), until StopMove or until the
// component is disabled; it does not stop on arrival. SetPosition only changes the target (a
// running follow takes it from the next frame on).
class OptimizedSmoothDisplacement : public Engine::Behaviour, public IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<OptimizedSmoothDisplacement>& t);

    void SetPosition(Engine::Vector2 targetPosition) override { _targetPosition = targetPosition; }
    void BeginMove(Engine::Vector2 targetPosition);
    void StopMove();

private:
    Engine::Async::Routine Follow();

    float _speed = 5;
    Engine::Async::RoutineHandle _moveRoutine;
    Engine::Vector2 _targetPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
