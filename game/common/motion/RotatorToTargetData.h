#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vector3.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::Data {

// Where a RotatorToTarget turns to, how fast, and within which angles (degrees).
class RotatorToTargetData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<RotatorToTargetData>& t);

    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float Speed() const { return _speed; }
    float MinAngle() const { return _minAngle; }
    float MaxAngle() const { return _maxAngle; }

private:
    Engine::Vector3 _targetPosition;
    float _speed = 0;
    float _minAngle = -30;
    float _maxAngle = 30;
};

}  // namespace Curova::Common::Data
