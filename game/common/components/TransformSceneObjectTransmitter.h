#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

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

// Transmit raises _transmitted with the object's world x and y.
class TransformSceneObjectTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TransformSceneObjectTransmitter>& t);

    void Transmit(Engine::GameObject* value);

private:
    Engine::Event<Engine::Vector2> _transmitted;
};

}  // namespace Curova::Common
