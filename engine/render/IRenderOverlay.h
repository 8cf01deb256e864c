#pragma once

namespace Engine {

class DrawContext;

// Something drawn over what the cameras drew, in screen pixels: the user interface's canvases.
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    // Runs before any drawing of the frame (layout).
    virtual void PrepareOverlay() = 0;
    // Overlays draw in ascending sortingValue(), then sortingOrder(), then registration order.
    virtual int overlaySortingValue() const = 0;
    virtual int overlaySortingOrder() const = 0;
    virtual void DrawOverlay(DrawContext& context) = 0;
};

}  // namespace Engine
