#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace Engine::EventSystems {

namespace Detail {
class PointerDispatch;
}

// The record of one pointer gesture: made when a finger lands (for the mouse, after its previous
// release) and retired right after the release is delivered, so two fingers never share a record
// and a later gesture never equals an earlier one. Handlers receive the same record for every
// event of the gesture; a Ref<PointerEventData> to it reads empty once it is retired.
class PointerEventData final : public Object {
public:
    static constexpr int kMousePointerId = -1;

    // The touch's fingerId, or kMousePointerId.
    int pointerId() const { return _pointerId; }
    // Screen pixels from the bottom-left corner, and the movement since the previous frame.
    Vector2 position() const { return _position; }
    Vector2 delta() const { return _delta; }
    Vector2 pressPosition() const { return _pressPosition; }
    bool IsPointerMoving() const { return _delta != Vector2::zero; }
    bool dragging() const { return _dragging; }
    bool eligibleForClick() const { return _eligibleForClick; }

    // The object the pointer is over (the topmost hit), the one that received the press, the one
    // hit at the press, and the one receiving the drag; null when none or destroyed.
    GameObject* pointerEnter() const { return _pointerEnter.Get(); }
    GameObject* pointerPress() const { return _pointerPress.Get(); }
    GameObject* rawPointerPress() const { return _rawPointerPress.Get(); }
    GameObject* pointerDrag() const { return _pointerDrag.Get(); }
    // The objects that received an enter without an exit yet, deepest first.
    const std::vector<Ref<GameObject>>& hovered() const { return _hovered; }
    const RaycastResult& pointerCurrentRaycast() const { return _currentRaycast; }
    const RaycastResult& pointerPressRaycast() const { return _pressRaycast; }

private:
    friend class Detail::PointerDispatch;

    int _pointerId = 0;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    bool _dragging = false;
    bool _eligibleForClick = false;
    Ref<GameObject> _pointerEnter;
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _rawPointerPress;
    Ref<GameObject> _pointerDrag;
    std::vector<Ref<GameObject>> _hovered;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
};

}  // namespace Engine::EventSystems
