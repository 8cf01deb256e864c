/*
 * Turns the event system's click callback into an inspector event; only the position is handed on,
 * so listeners see nothing else of the event data.
 */
#include "gameplay/tap/PointerClickProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::TapModule {

void PointerClickProxy::Reflect(Engine::TypeBuilder<PointerClickProxy>& t) {
    t.Field("_onPointerClick", &PointerClickProxy::_onPointerClick);
}

void PointerClickProxy::OnPointerClick(Engine::EventSystems::PointerEventData& eventData) {
    _onPointerClick.Invoke(eventData.position());
}

}  // namespace CoreFramework::TapModule
