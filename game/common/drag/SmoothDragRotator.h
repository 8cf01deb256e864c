#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Leans a dragged object towards where it is dragged and lets it swing back. Each drag (Rotate)
// sets the target angle: _maxAngle when the object moved to smaller x, else _minAngle, times the
// distance moved x _distanceMultiplier (clamped to [0, 1]); no movement gives 0. Each end of frame
// from BeginRotate on, the world z angle turns the short way the share _speed x frame time (at
// most all) towards the target, x and y angles 0, until StopRotate or deactivation.
class SmoothDragRotator : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SmoothDragRotator>& t);

    void BeginRotate();
    void StopRotate();
    void Rotate();

private:
    Engine::Async::Routine Tilt();

    Engine::Ref<Engine::Transform> _targetTransform;
    float _minAngle = 0;
    float _maxAngle = 0;
    float _speed = 1;
    float _distanceMultiplier = 20;
    Engine::Vector2 _lastPosition;
    float _targetAngle = 0;
    Engine::Async::RoutineHandle _rotateRoutine;
};

}  // namespace Curova::DragAndDrop
