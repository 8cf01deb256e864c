#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// Moves an object by _offset in the world (its depth becomes 0).
class Vector2OffsetAdder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Vector2OffsetAdder>& t);

    void AddOffset(Engine::Transform* target);
    void AddOffset(Engine::GameObject* target);

private:
    Engine::Vector2 _offset;
};

}  // namespace Curova::Common
