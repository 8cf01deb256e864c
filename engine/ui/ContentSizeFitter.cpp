/*
 * Sets the width or height of its own rectangle from the minimum or preferred size that the layout
 * rebuilder reports, one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Detail/LayoutRebuilder.h"

namespace Engine::UI {

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::_horizontalFit).Field("verticalFit", &ContentSizeFitter::_verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rect = AsRect(transform());
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // Without a RectTransform there is nothing to size, and an unconstrained axis keeps its size.
    if (rect == nullptr || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? Detail::LayoutRebuilder::MinSize(*rect, axis)
                                                : Detail::LayoutRebuilder::PreferredSize(*rect, axis);
    const auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Skips the write when the size already matches, so repeating the pass leaves a settled
    // rectangle alone.
    if (rect->rect().size()[axis] != size) rect->SetSizeWithCurrentAnchors(which, size);
}

}  // namespace Engine::UI
