/*
 * Binds the input types to the names by which content refers to them. The handler interfaces and
 * IDrawOrder are registered alongside the concrete types, so that they too can be found by name.
 */
#include "engine/input/InputTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IDrawOrder.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerClickTrigger.h"
#include "engine/input/PointerHandlers.h"

namespace Engine::EventSystems {

// The names are written out rather than derived from the C++ types. Renaming a class therefore
// leaves content valid, while changing a string breaks the content that uses it. Content that
// names these types can be loaded only after this call.
void RegisterInputTypes(TypeRegistry& registry) {
    registry.Register<EventSystem>("Engine.EventSystems.EventSystem");
    registry.Register<PointerEventData>("Engine.EventSystems.PointerEventData");
    registry.Register<PointerClickTrigger>("Engine.EventSystems.PointerClickTrigger");
    registry.Register<IDrawOrder>("Engine.EventSystems.IDrawOrder");
    registry.Register<IPointerEnterHandler>("Engine.EventSystems.IPointerEnterHandler");
    registry.Register<IPointerExitHandler>("Engine.EventSystems.IPointerExitHandler");
    registry.Register<IPointerDownHandler>("Engine.EventSystems.IPointerDownHandler");
    registry.Register<IPointerUpHandler>("Engine.EventSystems.IPointerUpHandler");
    registry.Register<IPointerClickHandler>("Engine.EventSystems.IPointerClickHandler");
    registry.Register<IBeginDragHandler>("Engine.EventSystems.IBeginDragHandler");
    registry.Register<IDragHandler>("Engine.EventSystems.IDragHandler");
    registry.Register<IEndDragHandler>("Engine.EventSystems.IEndDragHandler");
}

}  // namespace Engine::EventSystems
