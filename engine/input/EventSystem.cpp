/*
 * Passes the component's enabling, disabling and raycaster calls on to the current world's
 * PointerDispatch, which holds the systems, the raycasters and the gestures. The component itself
 * keeps only its drag threshold.
 */
#include "engine/input/EventSystem.h"

#include "engine/data/TypeBuilder.h"
#include "engine/input/Detail/PointerDispatch.h"

namespace Engine::EventSystems {

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("_dragThreshold", &EventSystem::_dragThreshold);
}

EventSystem* EventSystem::current() {
    return Detail::PointerDispatch::Current().current();
}

void EventSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    Detail::PointerDispatch::Current().AddRaycaster(raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    Detail::PointerDispatch::Current().RemoveRaycaster(raycaster);
}

// Asks the raycasters of the world that is current at the call; the component remembers no world.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Detail::PointerDispatch::Current().RaycastAll(eventData, results);
}

void EventSystem::OnEnable() {
    Detail::PointerDispatch::Current().AddSystem(*this);
}

void EventSystem::OnDisable() {
    Detail::PointerDispatch::Current().RemoveSystem(*this);
}

}  // namespace Engine::EventSystems
