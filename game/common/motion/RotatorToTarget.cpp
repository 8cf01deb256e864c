/*
 * Turns an object about the z axis towards a target point, a share of the way per call to Rotate.
 * Start copies its settings from a data asset, and SetNewTargetPosition can replace the point
 * later.
 */
#include "game/common/motion/RotatorToTarget.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Curova::Common {

void RotatorToTarget::Reflect(Engine::TypeBuilder<RotatorToTarget>& t) {
    t.Field("_offset", &RotatorToTarget::_offset)
        .Field("_useMinMaxAngle", &RotatorToTarget::_useMinMaxAngle)
        .Field("_targetData", &RotatorToTarget::_targetData)
        .Field("_selfTransform", &RotatorToTarget::_selfTransform)
        .Method("Rotate", &RotatorToTarget::Rotate)
        .Method("SetNewTargetPosition",
                static_cast<void (RotatorToTarget::*)(Engine::Transform*)>(&RotatorToTarget::SetNewTargetPosition))
        .Method("SetNewTargetPosition",
                static_cast<void (RotatorToTarget::*)(Engine::Vector3)>(&RotatorToTarget::SetNewTargetPosition));
}

// Overwrites a target position set earlier when there is a data asset; without one the fields keep
// their values.
void RotatorToTarget::Start() {
    if (const Data::RotatorToTargetData* data = _targetData.Get()) {
        _targetPosition = data->TargetPosition();
        _speed = data->Speed();
        _minAngle = data->MinAngle();
        _maxAngle = data->MaxAngle();
    }
}

// Copies the position once, so a moving target needs a new call.
void RotatorToTarget::SetNewTargetPosition(Engine::Transform* target) {
    if (target != nullptr) _targetPosition = target->position();
}

// With self at (0, 0), a target at (0, 2) and an offset of -90, the angle is 90 - 90 = 0. The
// limits apply after the offset.
float RotatorToTarget::WantedAngle() const {
    const Engine::Transform* self = _selfTransform.Get();
    const Engine::Vector3 from = self != nullptr ? self->position() : Engine::Vector3::zero;
    float angle = Engine::Mathf::Atan2(_targetPosition.y - from.y, _targetPosition.x - from.x) * Engine::Mathf::Rad2Deg + _offset;
    if (_useMinMaxAngle) {
        if (angle < _minAngle) {
            angle = _minAngle;
        } else if (angle > _maxAngle) {
            angle = _maxAngle;
        }
    }
    return angle;
}

void RotatorToTarget::Rotate() {
    Engine::Transform* self = _selfTransform.Get();
    if (self == nullptr) return;
    // A speed of 5 and a 0.02 second frame turn a tenth of the remaining way; the cap at 1
    // prevents overshoot on long frames.
    const float share = Engine::Mathf::Clamp01(_speed * Engine::Time::deltaTime());
    self->SetRotation(Engine::Quaternion::Slerp(self->rotation(), Engine::Quaternion::Euler(0, 0, WantedAngle()), share));
}

}  // namespace Curova::Common
