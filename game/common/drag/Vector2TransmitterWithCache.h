#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Keeps the last vector it was given (zero at first); Transmit raises _transmitted with it.
class Vector2TransmitterWithCache : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Vector2TransmitterWithCache>& t);

    void CacheVector2(Engine::Vector2 vector) { _cachedVector2 = vector; }
    void Transmit() { _transmitted.Invoke(_cachedVector2); }

private:
    Engine::Event<Engine::Vector2> _transmitted;
    Engine::Vector2 _cachedVector2;
};

}  // namespace Curova::DragAndDrop
