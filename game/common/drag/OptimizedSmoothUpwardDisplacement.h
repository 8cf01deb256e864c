#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Lets its object rise towards the finger but never sink or move sideways. BeginMove starts the
// follow with the object's own position as the target (its argument is not used); while the
// follow runs, SetPosition takes only targets above the object, at the object's x of that moment.
// Each end of frame the object moves the share _speed x frame time (at most all) of the way, at
// depth 0, until StopMove or until the component is disabled.
class OptimizedSmoothUpwardDisplacement : public Engine::Behaviour,
                                          public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<OptimizedSmoothUpwardDisplacement>& t);

    // The engine ends the follow on deactivation.
    void OnDisable() override { _moving = false; }
    void BeginMove(Engine::Vector2 target);
    void StopMove();
    void SetPosition(Engine::Vector2 target) override;

private:
    Engine::Async::Routine Follow();

    float _speed = 5;
    Engine::Vector2 _targetPosition;
    Engine::Async::RoutineHandle _moveRoutine;
    bool _moving = false;
};

}  // namespace Curova::DragAndDrop
