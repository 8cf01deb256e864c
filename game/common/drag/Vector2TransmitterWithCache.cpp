/*
 * Exposes the event and both methods by name. The cached vector is not a reflected field, so it
 * starts at zero and changes only through CacheVector2.
 */
#include "game/common/drag/Vector2TransmitterWithCache.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::DragAndDrop {

void Vector2TransmitterWithCache::Reflect(Engine::TypeBuilder<Vector2TransmitterWithCache>& t) {
    t.Field("_transmitted", &Vector2TransmitterWithCache::_transmitted)
        .Method("CacheVector2", &Vector2TransmitterWithCache::CacheVector2)
        .Method("Transmit", &Vector2TransmitterWithCache::Transmit);
}

}  // namespace Curova::DragAndDrop
