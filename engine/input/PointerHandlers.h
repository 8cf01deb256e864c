#pragma once

namespace Engine::EventSystems {

class PointerEventData;

// Interfaces of the components that receive pointer events from the EventSystem. Each is called
// on every active and enabled component of the receiving object that implements it, with the
// record of the gesture (valid for the call; keep a Ref<PointerEventData> to compare it later).

// The pointer came over the object or one of its descendants.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

// The pointer left the object and its descendants (also when a finger lifts).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// Pressed over the object: the nearest object up from the one hit that has a handler receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Released: the object that received the press (wherever the pointer is now).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Pressed and released over the same object (not for a canceled touch, nor after a drag moved
// the press to another object).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// The pressed pointer moved past the drag threshold. The drag goes to the nearest object up
// from the one pressed that has any of the three drag handlers.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Every frame the dragging pointer moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// The dragging pointer was released (or its touch canceled).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
