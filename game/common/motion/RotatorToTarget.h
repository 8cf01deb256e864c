#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/common/motion/RotatorToTargetData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Turns _selfTransform towards a point, a little each time Rotate is called: the wanted angle is
// the direction to the point in degrees plus _offset, kept within the data's limits when
// _useMinMaxAngle; the world rotation moves the share speed x frame time of the way there.
class RotatorToTarget : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RotatorToTarget>& t);

    void Start() override;
    void Rotate();
    void SetNewTargetPosition(Engine::Transform* target);
    void SetNewTargetPosition(Engine::Vector3 target) { _targetPosition = target; }
    // The angle Rotate turns towards from where the object is now, in degrees.
    float WantedAngle() const;

private:
    float _offset = 90;
    bool _useMinMaxAngle = true;
    Engine::Ref<Data::RotatorToTargetData> _targetData;
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Vector3 _targetPosition;
    float _speed = 0;
    float _minAngle = -30;
    float _maxAngle = 30;
};

}  // namespace Curova::Common
