/*
 * Passes the held pointer record on to the listeners of _transmitted, reading the holder anew at
 * each Transmit and raising nothing when the holder or its record is null, so listeners get a
 * non-null pointer.
 */
#include "game/common/drag/PointerEventDataTransmitter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::DragAndDrop {

void PointerEventDataTransmitter::Reflect(Engine::TypeBuilder<PointerEventDataTransmitter>& t) {
    t.Field("_eventData", &PointerEventDataTransmitter::_eventData)
        .Field("_transmitted", &PointerEventDataTransmitter::_transmitted)
        .Method("Transmit", &PointerEventDataTransmitter::Transmit);
}

void PointerEventDataTransmitter::Transmit() {
    const PointerEventDataHolder* holder = _eventData.Get();
    if (auto* record = holder != nullptr ? holder->PointerEventData() : nullptr) _transmitted.Invoke(record);
}

}  // namespace Curova::DragAndDrop
