/*
 * Turns drag movement into a tilt. Rotate measures how far the target has moved since the last
 * call and stores the angle to lean to in _targetAngle, and the Tilt routine eases the z angle
 * towards it. BeginRotate comes first, because it sets the position to measure from and starts the
 * routine.
 */
#include "game/common/drag/SmoothDragRotator.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Curova::DragAndDrop {

void SmoothDragRotator::Reflect(Engine::TypeBuilder<SmoothDragRotator>& t) {
    t.Field("_targetTransform", &SmoothDragRotator::_targetTransform)
        .Field("_minAngle", &SmoothDragRotator::_minAngle)
        .Field("_maxAngle", &SmoothDragRotator::_maxAngle)
        .Field("_speed", &SmoothDragRotator::_speed)
        .Field("_distanceMultiplier", &SmoothDragRotator::_distanceMultiplier)
        .Method("BeginRotate", &SmoothDragRotator::BeginRotate)
        .Method("StopRotate", &SmoothDragRotator::StopRotate)
        .Method("Rotate", &SmoothDragRotator::Rotate);
}

void SmoothDragRotator::BeginRotate() {
    StopRotate();
    const Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) return;
    _lastPosition = Engine::Vector2(target->position());
    // The distance is 0 at this point, so the call sets the target angle to 0 and drops a lean
    // left from an earlier drag.
    Rotate();
    _rotateRoutine = Engine::Async::StartRoutine(*this, Tilt());
}

void SmoothDragRotator::StopRotate() {
    Engine::Async::StopRoutine(*this, _rotateRoutine);
    _rotateRoutine = {};
}

void SmoothDragRotator::Rotate() {
    const Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) return;
    const Engine::Vector2 position(target->position());
    const float limit = position.x < _lastPosition.x ? _maxAngle : _minAngle;
    // With a multiplier of 20, a move of 0.025 gives half the limit and 0.05 or more gives all of
    // it. Vertical distance counts too, and a purely vertical move uses _minAngle.
    _targetAngle = limit * Engine::Mathf::Clamp01(Engine::Vector2::Distance(position, _lastPosition) * _distanceMultiplier);
    _lastPosition = position;
}

// The routine ends with the component's activity, so `this` stays valid across the waits.
Engine::Async::Routine SmoothDragRotator::Tilt() {
    for (;;) {
        co_await Engine::Async::WaitForEndOfFrame();
        Engine::Transform* target = _targetTransform.Get();
        if (target == nullptr) continue;
        const float angle = target->eulerAngles().z;
        // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
        // line turns into -20.
        float delta = Engine::Mathf::Repeat(_targetAngle - angle, 360);
        if (delta > 180) delta -= 360;
        // The clamp keeps a long frame from overshooting: speed 25 gives 0.5 at 0.02 s, but 2.5 at
        // 0.1 s, cut to 1.
        const float share = std::clamp(_speed * Engine::Time::deltaTime(), 0.f, 1.f);
        target->SetEulerAngles({0, 0, angle + share * delta});
    }
}

}  // namespace Curova::DragAndDrop
