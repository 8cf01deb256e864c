/*
 * Turns the event system's press callback into an inspector event that carries the position alone;
 * filtering and conversion are left to whatever listens, such as a press gate.
 */
#include "gameplay/tap/PointerDownProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::TapModule::Proxies {

void PointerDownProxy::Reflect(Engine::TypeBuilder<PointerDownProxy>& t) {
    t.Field("_pointerDown", &PointerDownProxy::_pointerDown);
}

void PointerDownProxy::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    _pointerDown.Invoke(eventData.position());
}

}  // namespace CoreFramework::TapModule::Proxies
