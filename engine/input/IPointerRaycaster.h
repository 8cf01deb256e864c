#pragma once

#include <vector>

#include "engine/input/RaycastResult.h"

namespace Engine::EventSystems {

class PointerEventData;

// Finds what a pointer is over in one kind of content (the UI's graphics, the 2D colliders).
// Raycasters register with EventSystem::AddRaycaster while enabled; the colliders' raycaster has
// the lowest priority, so any result of the others is hit before any collider.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // Appends the objects under eventData.position(), topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Raycasters with a higher priority are asked first (a canvas drawn over another).
    virtual int priority() const { return 0; }
};

}  // namespace Engine::EventSystems
