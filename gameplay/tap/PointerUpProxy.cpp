/*
 * Turns the event system's release callback into an inspector event; it checks no filter, so every
 * reported release reaches the event with its raw position.
 */
#include "gameplay/tap/PointerUpProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"

namespace CoreFramework::TapModule::Proxies {

void PointerUpProxy::Reflect(Engine::TypeBuilder<PointerUpProxy>& t) {
    t.Field("_pointerUp", &PointerUpProxy::_pointerUp);
}

void PointerUpProxy::OnPointerUp(Engine::EventSystems::PointerEventData& eventData) {
    _pointerUp.Invoke(eventData.position());
}

}  // namespace CoreFramework::TapModule::Proxies
