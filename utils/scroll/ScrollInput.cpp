/*
 * Sends the begin, continue and end of a drag to their delegates as world points, all by way of
 * Raise, which finds the camera, converts the pointer's screen position and invokes the handler
 * passed in.
 */
#include "utils/scroll/ScrollInput.h"

#include "engine/camera/Camera.h"
#include "engine/input/PointerEventData.h"

namespace Scroll {

void ScrollInput::Start() {
    _camera = Engine::Camera::main();
}

void ScrollInput::Raise(const Engine::Delegate<Engine::Vector2>& handler, Engine::Vector2 screenPoint) {
    if (!_camera) _camera = Engine::Camera::main();
    const Engine::Camera* camera = _camera.Get();
    // With no main camera at all the event is dropped, the end of a drag included.
    if (camera == nullptr) return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    handler.Invoke({world.x, world.y});
}

void ScrollInput::OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) {
    Raise(_beginScrollHandler, eventData.position());
}

void ScrollInput::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    Raise(_continueScrollHandler, eventData.position());
}

void ScrollInput::OnEndDrag(Engine::EventSystems::PointerEventData& eventData) {
    Raise(_endScrollHandler, eventData.position());
}

}  // namespace Scroll
