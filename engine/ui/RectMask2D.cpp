/*
 * Computes the upright box around a mask's four corners, which is larger than the rectangle itself
 * when that is rotated.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"

namespace Engine::UI {

void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

Rect RectMask2D::screenRect() const {
    const RectTransform* rect = AsRect(transform());
    if (rect == nullptr) return Rect();
    const auto corners = rect->GetWorldCorners();
    // Starting from a real corner, not zero, keeps the origin from stretching the box.
    Vector2 low(corners[0].x, corners[0].y), high = low;
    for (const Vector3& c : corners) {
        low = Vector2::Min(low, Vector2(c.x, c.y));
        high = Vector2::Max(high, Vector2(c.x, c.y));
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace Engine::UI
