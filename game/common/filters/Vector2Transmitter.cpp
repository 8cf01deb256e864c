/*
 * Registers the stored vector, the event and Transmit by name; the sending itself is done inline
 * in the class.
 */
#include "game/common/filters/Vector2Transmitter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::EndPattern {

void Vector2Transmitter::Reflect(Engine::TypeBuilder<Vector2Transmitter>& t) {
    t.Field("_value", &Vector2Transmitter::_value)
        .Field("_transmitted", &Vector2Transmitter::_transmitted)
        .Method("Transmit", &Vector2Transmitter::Transmit);
}

}  // namespace Curova::EndPattern
