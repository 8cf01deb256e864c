#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"


namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
namespace Physics2D {
class Collider2D;
}
}  // namespace Engine

namespace Curova::Common {

// Transmit raises _transmitted with the object of the transform's parent (nothing without one).
class TransformParentTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TransformParentTransmitter>& t);

    void Transmit(Engine::Transform* value);

private:
    Engine::Event<Engine::GameObject*> _transmitted;
};

}  // namespace Curova::Common
