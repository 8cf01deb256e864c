#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
namespace Physics2D {
class Collider2D;
}
}  // namespace Engine

namespace Curova::Utils {

// Remembers the transform of the collider last touched (CacheParent) and moves objects under it
// (SetParent), keeping their world placement; with nothing cached an object keeps its parent,
// with a warning.
class ParentSetterByCollision : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParentSetterByCollision>& t);

    void CacheParent(Engine::Physics2D::Collider2D* collider);
    void SetParent(Engine::GameObject* object);

private:
    Engine::Ref<Engine::Transform> _currentParent;
};

}  // namespace Curova::Utils
