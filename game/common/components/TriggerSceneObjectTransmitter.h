/*
 * Declares a component that takes a collider and passes its object on through an event.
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
// A forward declaration is enough because Transmit takes a pointer; the source file includes the
// full type to call gameObject().
class Collider2D;
}
}  // namespace Engine

namespace Curova::Common {

// Transmit raises _transmitted with the collider's object.
class TriggerSceneObjectTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TriggerSceneObjectTransmitter>& t);

    void Transmit(Engine::Physics2D::Collider2D* value);

private:
    Engine::Event<Engine::GameObject*> _transmitted;
};

}  // namespace Curova::Common
