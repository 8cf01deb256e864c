/*
 * Moves a content rectangle behind a viewport, by dragging, by inertia and by setting a normalized
 * position. Bounds are compared in the viewport's local space, and Offset tells how far the
 * content must move back to cover the view. Drag handlers place the content directly; LateUpdate
 * then measures its speed, or, with no drag going on, lets it coast or spring back. Position
 * changes made here go through SetContentPosition, which holds a disabled axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"

namespace Engine::UI {
namespace {

// How far the content follows a pointer that pulls it `overStretch` beyond the edge.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below viewSize: with a view of 100, a pull of
    // 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movementType", &ScrollRect::_movementType)
        .Field("elasticity", &ScrollRect::_elasticity)
        .Field("inertia", &ScrollRect::_inertia)
        .Field("decelerationRate", &ScrollRect::_decelerationRate)
        .Field("onValueChanged", &ScrollRect::_onValueChanged);
}

RectTransform* ScrollRect::viewport() const {
    // Falls back to the object's own rectangle, which is null on a plain transform, so callers
    // check for it.
    if (RectTransform* set = _viewport.Get()) return set;
    return AsRect(transform());
}

Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    if (view == nullptr) return Bounds();
    const Rect r = view->rect();
    return Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
}

Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) return Bounds();
    const auto corners = content->GetWorldCorners();
    Bounds bounds(view->InverseTransformPoint(corners[0]), Vector3::zero);
    // Taking all corners into viewport space keeps the bounds right when the content is scaled or
    // rotated against the view.
    for (const Vector3& corner : corners) bounds.Encapsulate(view->InverseTransformPoint(corner));
    // Content smaller than the viewport counts as the viewport's size around its pivot.
    const Vector3 excess = ViewBounds().size() - bounds.size();
    Vector3 low = bounds.min(), high = bounds.max();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] <= 0) continue;
        // Content 60 high in a view of 100 with its pivot at the top (1) grows by 40 downwards
        // only, so it rests against the top edge.
        low[a] -= excess[a] * content->pivot()[a];
        high[a] += excess[a] * (1 - content->pivot()[a]);
    }
    bounds.SetMinMax(low, high);
    return bounds;
}

// Returns the correction needed if the content were first moved by `delta`. With a view of 0 to
// 100 and content of 0 to 300, a delta of 20 leaves a gap at the low edge and gives -20; a delta
// of -250 puts the high edge at 50 and gives 50. The small tolerance keeps rounding errors from
// counting as a gap.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float low = content.min()[a] + delta[a];
        const float high = content.max()[a] + delta[a];
        if (low > view.min()[a] + 0.001f) offset[a] = view.min()[a] - low;
        else if (high < view.max()[a] - 0.001f) offset[a] = view.max()[a] - high;
    }
    return offset;
}

Vector2 ScrollRect::ToViewport(Vector2 screenPoint) const {
    const RectTransform* view = viewport();
    return view != nullptr ? Vector2(view->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0))) : screenPoint;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const Vector2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    Vector2 position;
    for (int a = 0; a < 2; ++a) {
        const float hidden = content.size()[a] - view.size()[a];
        // 0 shows the low edge of the content and 1 the high edge: 50 hidden below out of 200
        // gives 0.25. Content pulled past an edge gives values outside 0 to 1, and content that
        // fits gives 0.
        position[a] = hidden > 0 ? (view.min()[a] - content.min()[a]) / hidden : 0.f;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const Bounds bounds = ContentBounds();
    const Bounds view = ViewBounds();
    Vector2 anchored = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float hidden = bounds.size()[a] - view.size()[a];
        // The inverse of normalizedPosition: finds where the content's low edge should be and
        // shifts by the difference from where it is now. The position is not clamped.
        anchored[a] += (view.min()[a] - position[a] * hidden) - bounds.min()[a];
    }
    SetContentPosition(anchored);
}

void ScrollRect::OnBeginDrag(Vector2 screenPoint) {
    if (!isActiveAndEnabled() || _content.Get() == nullptr) return;
    _dragging = true;
    // Drags are measured from these two starting points, not from the last event, so the
    // resistance at an edge does not build up from event to event.
    _pointerStart = ToViewport(screenPoint);
    _contentStart = _content->anchoredPosition();
}

void ScrollRect::OnDrag(Vector2 screenPoint) {
    if (!_dragging || _content.Get() == nullptr) return;
    Vector2 position = _contentStart + (ToViewport(screenPoint) - _pointerStart);
    // Offset expects a move relative to where the content is now, not to where the drag began.
    const Vector2 offset = Offset(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Vector3 viewSize = ViewBounds().size();
        for (int a = 0; a < 2; ++a) {
            // Adding the offset put the content exactly on the edge; this lets it out again by the
            // damped amount. Pulled 100 too far in a view of 100, it ends about 35.5 past the
            // edge.
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewSize[a]);
        }
    }
    SetContentPosition(position);
}

// The velocity is kept, so LateUpdate can let the content coast on.
void ScrollRect::OnEndDrag(Vector2) { _dragging = false; }

void ScrollRect::OnBeginDrag(EventSystems::PointerEventData& eventData) { OnBeginDrag(eventData.position()); }
void ScrollRect::OnDrag(EventSystems::PointerEventData& eventData) { OnDrag(eventData.position()); }
void ScrollRect::OnEndDrag(EventSystems::PointerEventData& eventData) { OnEndDrag(eventData.position()); }

// Ends the drag and drops the speed, so scrolling does not resume when the component is enabled
// again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = Offset(Vector2::zero);
    // Nothing moves here during a drag, when no time has passed, or when the content rests within
    // its limits.
    if (!_dragging && dt > 0 && (offset != Vector2::zero || _velocity != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        const bool enabled[2] = {_horizontal, _vertical};
        for (int a = 0; a < 2; ++a) {
            if (!enabled[a]) {
                _velocity[a] = 0;
            } else if (_movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                // Springs towards the edge, with _elasticity as the smoothing time, and carries
                // the current speed into the spring.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, _elasticity, Mathf::Infinity, dt);
                _velocity[a] = std::fabs(speed) < 1 ? 0.f : speed;
            } else if (_inertia) {
                // Raising the rate to the power of dt makes the slowdown independent of the frame
                // rate: a rate of 0.25 over half a second halves the speed. Speeds below 1 become
                // 0, so coasting comes to an end.
                _velocity[a] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        // This must come before the content is moved, since the correction is worked out from its
        // current place.
        if (_movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    const Vector2 now = content->anchoredPosition();
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        // Blends in the newest speed instead of taking it whole, which evens out jerky pointer
        // moves: at dt 0.02 the new value weighs 20%.
        _velocity = Vector2::Lerp(_velocity, (now - _previousPosition) / dt, dt * 10);
    }
    // Compares positions between frames, so moves made by other code are reported too, at most
    // once per run. The first run only records the position.
    if (_hasPrevious && now != _previousPosition) _onValueChanged.Invoke(normalizedPosition());
    // Stores the position read before the callback, so a listener that moves the content causes
    // another report on the next run.
    _previousPosition = now;
    _hasPrevious = true;
}

}  // namespace Engine::UI
