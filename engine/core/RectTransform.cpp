/*
 * Computes rectangles on demand from the parent's rectangle, the anchors, the pivot and the size
 * delta. Only the local position is stored; the anchored position is its distance from a reference
 * point that moves with those values. Every change to them therefore goes through ChangeRect,
 * which notes the anchored positions, writes the field and then restores them. The offset setters
 * are built from a size change and a move.
 */
#include "engine/core/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// Stops at a plain Transform: a RectTransform below one has no parent rectangle, so changes above
// do not affect it.
void CollectRectDescendants(const Transform& parent, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        RectTransform* child = AsRect(*parent.GetChild(i));
        if (child == nullptr) continue;
        out.emplace_back(child, child->anchoredPosition());
        CollectRectDescendants(*child, out);
    }
}

}  // namespace

const RectTransform* RectTransform::ParentRect() const {
    return parent() != nullptr ? AsRect(*parent()) : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parentRect = ParentRect();
    const Vector2 parentSize = parentRect != nullptr ? parentRect->rect().size() : Vector2::zero;
    // For a parent of 200 by 100, anchors (0, 0.5) to (1, 0.5) and size delta (-20, 30), the size
    // is 180 by 30; a centred pivot puts the minimum corner at (-90, -15).
    const Vector2 size = Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parentRect = ParentRect();
    if (parentRect == nullptr) return Vector2::zero;
    const Rect r = parentRect->rect();
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent.
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return r.min() + Vector2::Scale(r.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorReference() + position;
    SetLocalPosition(Vector3(local.x, local.y, localPosition().z));
}

void RectTransform::ChangeRect(Vector2& field, Vector2 value) {
    if (field.x == value.x && field.y == value.y) return;  // exactly: Vector2's == is approximate
    ++_rectChangeCount;
    std::vector<std::pair<RectTransform*, Vector2>> descendants;
    CollectRectDescendants(*this, descendants);
    // Must be read before the field is written, because the reference point depends on it.
    const Vector2 anchored = anchoredPosition();
    field = value;
    SetAnchoredPosition(anchored);
    for (auto& [child, position] : descendants) child->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { ChangeRect(_anchorMin, anchor); }
void RectTransform::SetAnchorMax(Vector2 anchor) { ChangeRect(_anchorMax, anchor); }
void RectTransform::SetPivot(Vector2 pivot) { ChangeRect(_pivot, pivot); }
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { ChangeRect(_sizeDelta, sizeDelta); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 shift = offset - offsetMin();
    // Moves the minimum corner and leaves the maximum one in place. With size delta 100, pivot 0.5
    // and anchored position 0, setting -30 shifts by 20: the size delta becomes 80 and the
    // position 10, so offsetMax stays 50.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, Vector2::one - _pivot);
    SetSizeDelta(_sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - offsetMax();
    // The mirror case: the size grows by the shift, and the pivot's share of it moves the
    // position.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, _pivot);
    SetSizeDelta(_sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parentRect = ParentRect();
    const Vector2 parentSize = parentRect != nullptr ? parentRect->rect().size() : Vector2::zero;
    const int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // Solves the size formula of rect() for the delta on one axis: a parent 200 wide with anchors
    // 0 to 1 and a wanted size of 150 gives -50.
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint(Vector3(r.xMin(), r.yMin(), 0)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
            TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
}

}  // namespace Engine
