#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// Gives objects _targetRotation (Euler angles, local when _isLocal, else world). It notes the
// angles of _selfTransforms when it wakes, and ResetToDefault puts them back.
class RotationSetter : public Engine::Behaviour,
                       public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<RotationSetter>& t);

    void Awake() override;
    void SetRotation(Engine::Transform* target);
    void SetRotation(Engine::GameObject* target);
    // Every one of _selfTransforms.
    void SetRotation();
    void ResetToDefault() override;

private:
    Engine::Vector3 AnglesOf(const Engine::Transform& target) const;
    void SetAngles(Engine::Transform& target, Engine::Vector3 angles) const;

    Engine::Vector3 _targetRotation;
    bool _isLocal = false;
    std::vector<Engine::Ref<Engine::Transform>> _selfTransforms;
    std::vector<Engine::Vector3> _initialRotations;
};

}  // namespace Curova::Common
