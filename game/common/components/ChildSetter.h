#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// SetChild moves _targetChild under the object it is given, keeping its world placement.
class ChildSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ChildSetter>& t);

    void SetChild(Engine::Transform* parent);
    void SetChild(Engine::GameObject* parent);

private:
    Engine::Ref<Engine::Transform> _targetChild;
};

}  // namespace Curova::Common
