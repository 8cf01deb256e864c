/*
 * Stores the pointer record that other components read back; a null argument is logged as an error
 * but still replaces the held record, so PointerEventData() then returns null.
 */
#include "game/common/drag/PointerEventDataHolder.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::DragAndDrop {

void PointerEventDataHolder::Reflect(Engine::TypeBuilder<PointerEventDataHolder>& t) {
    t.Method("SetPointerEventData", &PointerEventDataHolder::SetPointerEventData)
        .Method("ResetPointerEventData", &PointerEventDataHolder::ResetPointerEventData);
}

void PointerEventDataHolder::SetPointerEventData(Engine::EventSystems::PointerEventData* eventData) {
    if (eventData == nullptr) Engine::Log::Error("PointerEventDataHolder : try to set null.", this);
    _pointerEventData = eventData;
}

}  // namespace Curova::DragAndDrop
