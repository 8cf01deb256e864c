/*
 * Declares a stateless adapter between an object and its transform: Transmit takes the one and the
 * event passes on the other, with pointers throughout, so forward declarations suffice here.
 */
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

// Transmit raises _transmitted with the object's transform.
class SceneObjectTransformTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SceneObjectTransformTransmitter>& t);

    void Transmit(Engine::GameObject* value);

private:
    Engine::Event<Engine::Transform*> _transmitted;
};

}  // namespace Curova::Common
