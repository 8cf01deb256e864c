#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/RaycastResult.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::EventSystems {

class IPointerRaycaster;
class PointerEventData;

// Turns the frame's pointers (touches and the left mouse button) into pointer events for the
// objects under them, at the frame's pointer-event phase. What a pointer is over: the UI
// raycasters first, then the 2D colliders through the main camera (the one drawn on top, see
// IDrawOrder, then the nearer). While no event system is active and enabled nothing is delivered
// at all; gestures under way when it stops are dropped without events, and fingers that landed
// meanwhile are ignored until they lift.
class EventSystem : public Behaviour {
public:
    static void Reflect(TypeBuilder<EventSystem>& t);

    // The first active and enabled event system of the current world, or null.
    static EventSystem* current();

    // Pixels a pressed pointer must move from its press position before a drag begins.
    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels; }

    // Raycasters of the current world (the UI's), asked before the colliders. Remove one before
    // it is destroyed (from OnDisable).
    static void AddRaycaster(IPointerRaycaster& raycaster);
    static void RemoveRaycaster(IPointerRaycaster& raycaster);

    // Everything under the record's position, topmost first: the raycasters' results in priority
    // order, then the colliders.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _dragThreshold = 10;
};

}  // namespace Engine::EventSystems
