/*
 * Sends a stored vector to the listeners of an event. Transmit takes no argument, so whatever
 * triggers it needs no vector of its own.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::EndPattern {

// Transmit raises _transmitted with _value.
class Vector2Transmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Vector2Transmitter>& t);

    void Transmit() { _transmitted.Invoke(_value); }

private:
    Engine::Vector2 _value;
    Engine::Event<Engine::Vector2> _transmitted;
};

}  // namespace Curova::EndPattern
