#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "game/common/drag/OffsetType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace DragOffsetSystem::Core {

// Transmit raises _positionTransmitted with the position shifted by _offsetType's direction times
// _offsetMultiplier.
class Vector2OffsetTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Vector2OffsetTransmitter>& t);

    void Transmit(Engine::Vector2 position);

private:
    Engine::Event<Engine::Vector2> _positionTransmitted;
    Enums::OffsetType _offsetType = Enums::OffsetType::Up;
    float _offsetMultiplier = 0;
};

}  // namespace DragOffsetSystem::Core
