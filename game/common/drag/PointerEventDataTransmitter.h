#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/PointerEventData.h"
#include "game/common/drag/PointerEventDataHolder.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Transmit raises _transmitted with the record _eventData holds, when it holds one.
class PointerEventDataTransmitter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PointerEventDataTransmitter>& t);

    void Transmit();

private:
    Engine::Ref<PointerEventDataHolder> _eventData;
    Engine::Event<Engine::EventSystems::PointerEventData*> _transmitted;
};

}  // namespace Curova::DragAndDrop
