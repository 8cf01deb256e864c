#pragma once

#include <limits>
#include <vector>

#include "engine/input/IPointerRaycaster.h"
#include "engine/input/RaycastResult.h"

namespace Engine::Physics2D::Detail {

// What a pointer is over among the 2D colliders, for the event system: the objects of the colliders
// under the pointer as the main camera sees them (between its clip planes, on every layer but
// "Ignore Raycast"), topmost first: higher sorting layer, higher sorting order, then nearer the
// camera. Nothing without a main camera. Asked after every other raycaster, so the UI is hit first.
// The world's physics scene registers it.
class ColliderRaycaster final : public EventSystems::IPointerRaycaster {
public:
    void Raycast(const EventSystems::PointerEventData& eventData,
                 std::vector<EventSystems::RaycastResult>& results) override;
    int priority() const override { return std::numeric_limits<int>::min(); }
};

}  // namespace Engine::Physics2D::Detail
