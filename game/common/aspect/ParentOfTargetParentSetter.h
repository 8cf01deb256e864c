#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Utils {

// SetParent(item) moves the item's parent (not the item) under _parentTransform, keeping its
// world placement; an item without a parent is left alone with a warning.
class ParentOfTargetParentSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParentOfTargetParentSetter>& t);

    void SetParent(Engine::GameObject* item);

private:
    Engine::Ref<Engine::Transform> _parentTransform;
};

}  // namespace Curova::Utils
