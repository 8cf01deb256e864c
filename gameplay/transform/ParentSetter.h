#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::ParentSetterConfigure {

// Moves the objects it is handed under _parentTransform (none: to the scene's roots), keeping
// their world position.
class ParentSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParentSetter>& t);

    void SetParent(Engine::GameObject* item);

private:
    Engine::Ref<Engine::Transform> _parentTransform;
};

}  // namespace CoreFramework::TransformModule::ParentSetterConfigure
