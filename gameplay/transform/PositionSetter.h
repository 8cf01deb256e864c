#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// Puts its object at the position it is given, (x, y, 0), local (_local) or world.
// SetTargetPosition goes to the (x, y) of _targetPosition; ResetToDefault to where the object
// was when this component woke.
class PositionSetter : public Engine::Behaviour,
                       public IPositionSetter,
                       public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<PositionSetter>& t);

    void Awake() override;
    void SetPosition(Engine::Vector2 targetPosition) override;
    void SetTargetPosition() { SetPosition({_targetPosition.x, _targetPosition.y}); }
    void ResetToDefault() override { SetPosition(_initPosition); }

private:
    Engine::Vector3 _targetPosition;
    bool _local = false;
    Engine::Vector2 _initPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
