/*
 * Shifts a position by a configured direction and distance and passes it on through an event, all
 * within the call. With the default multiplier of 0 the position goes out unchanged.
 */
#include "game/common/drag/Vector2OffsetTransmitter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace DragOffsetSystem::Core {

void Vector2OffsetTransmitter::Reflect(Engine::TypeBuilder<Vector2OffsetTransmitter>& t) {
    // The strings are the names that data and event wiring refer to, so they must stay in step
    // with them.
    t.Field("_positionTransmitted", &Vector2OffsetTransmitter::_positionTransmitted)
        .Field("_offsetType", &Vector2OffsetTransmitter::_offsetType)
        .Field("_offsetMultiplier", &Vector2OffsetTransmitter::_offsetMultiplier)
        .Method("Transmit", &Vector2OffsetTransmitter::Transmit);
}

void Vector2OffsetTransmitter::Transmit(Engine::Vector2 position) {
    _positionTransmitted.Invoke(position + Extentions::OffsetTypeExtentions::ToVector2(_offsetType) * _offsetMultiplier);
}

}  // namespace DragOffsetSystem::Core
