#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A Transform laid out as a rectangle inside its parent's rectangle. Anchors are fractions of
// the parent rectangle; the pivot is a fraction of this one. The anchored position is the pivot's
// offset from the anchor reference point, the size delta the size beyond the anchors' span.
// Changing the rectangle keeps every child's anchored position, as layout does. Without a parent
// RectTransform (a canvas root), the parent rectangle counts as empty at the parent's origin.
class RectTransform final : public Transform {
public:
    RectTransform() { _isRect = true; }

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return _pivot; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    enum class Axis { Horizontal = 0, Vertical = 1 };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Counts, in this process, the changes of any RectTransform's anchors, pivot or size delta
    // (what its rectangle and its children's depend on; a move changes neither). Setting a value
    // it already has is no change.
    static std::uint64_t rectChangeCount() { return _rectChangeCount; }

private:
    const RectTransform* ParentRect() const;
    Vector2 AnchorReference() const;
    // Applies `change` to this rectangle and keeps the anchored positions of the descendants.
    // Sets `field` to `value` when it differs, keeping the anchored positions of the descendants.
    void ChangeRect(Vector2& field, Vector2 value);

    inline static std::uint64_t _rectChangeCount = 0;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
};

// `t` as a RectTransform, or null when it is a plain Transform; a flag test, no dynamic_cast
// (layout asks it for every child it places).
inline RectTransform* AsRect(Transform& t) { return t.isRect() ? static_cast<RectTransform*>(&t) : nullptr; }
inline const RectTransform* AsRect(const Transform& t) {
    return t.isRect() ? static_cast<const RectTransform*>(&t) : nullptr;
}

}  // namespace Engine
