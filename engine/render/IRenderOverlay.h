#pragma once

#include "engine/core/ComponentList.h"

namespace Engine {

class DrawContext;
class RenderSystem;

// Something drawn over what the cameras drew, in screen pixels: the user interface's canvases.
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    // Runs every frame before any drawing, also when nothing is drawn (layout).
    virtual void PrepareOverlay() = 0;
    // Overlays draw in ascending sortingValue(), then sortingOrder(), then registration order.
    virtual int overlaySortingValue() const = 0;
    virtual int overlaySortingOrder() const = 0;
    virtual void DrawOverlay(DrawContext& context) = 0;

private:
    friend class RenderSystem;

    ComponentListSlot _overlaySlot;  // its place in the render system's list while registered
};

// The draw order of overlays (for a stable sort).
inline bool OverlayDrawsBefore(const IRenderOverlay* a, const IRenderOverlay* b) {
    if (a->overlaySortingValue() != b->overlaySortingValue()) return a->overlaySortingValue() < b->overlaySortingValue();
    return a->overlaySortingOrder() < b->overlaySortingOrder();
}

}  // namespace Engine
