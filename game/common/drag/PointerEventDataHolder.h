#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Holds the record of the pointer that owns the drag; the one-pointer drag and end-drag proxies
// forward only that pointer's events.
class PointerEventDataHolder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PointerEventDataHolder>& t);

    // The held record, or null (also once its gesture has ended).
    Engine::EventSystems::PointerEventData* PointerEventData() const { return _pointerEventData.Get(); }
    // Stores the record; null is stored too, after an error.
    void SetPointerEventData(Engine::EventSystems::PointerEventData* eventData);
    void ResetPointerEventData() { _pointerEventData.Reset(); }
    // Whether `eventData` is the very record held.
    bool Holds(const Engine::EventSystems::PointerEventData& eventData) const {
        return _pointerEventData.Get() == &eventData;
    }

private:
    Engine::Ref<Engine::EventSystems::PointerEventData> _pointerEventData;
};

}  // namespace Curova::DragAndDrop
