#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// A scroll view: its content rectangle moves inside the viewport (by default its own rectangle)
// when dragged, along the enabled axes. After a drag the content keeps its velocity (inertia,
// decaying by decelerationRate each second) and, with Elastic movement, springs back inside the
// viewport; Clamped never lets it leave; Unrestricted lets it go anywhere. onValueChanged reports
// the normalised position whenever the content moved in a frame.
class ScrollRect : public Behaviour,
                   public EventSystems::IBeginDragHandler,
                   public EventSystems::IDragHandler,
                   public EventSystems::IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Reflect(TypeBuilder<ScrollRect>& t);

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set, or this object's rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // Canvas units a second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    // (0, 0) with the content's bottom-left at the viewport's bottom-left, (1, 1) at the top
    // right; per axis 0 when the content is not larger than the viewport.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    Event<Vector2>& onValueChanged() { return _onValueChanged; }
    bool isDragging() const { return _dragging; }

    // Drag steps at screen points (pixels from the bottom-left); the event system's drags come
    // through the handlers below.
    void OnBeginDrag(Vector2 screenPoint);
    void OnDrag(Vector2 screenPoint);
    void OnEndDrag(Vector2 screenPoint);
    void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(EventSystems::PointerEventData& eventData) override;
    // Stops the content where it is.
    void StopMovement() { _velocity = Vector2::zero; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    // How far the content must move to stay inside the viewport after moving by `delta`.
    Vector2 Offset(Vector2 delta) const;
    Vector2 ToViewport(Vector2 screenPoint) const;
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Event<Vector2> _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

}  // namespace Engine::UI
