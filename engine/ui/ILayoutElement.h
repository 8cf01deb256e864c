#pragma once

namespace Engine::UI {

// Sizes a component asks of the layout, per axis (0 horizontal, 1 vertical), in canvas units.
// The layout first calls CalculateLayoutInput for an axis on every element of a canvas, children
// before parents, then reads the sizes. A flexible size of 0 takes no extra space.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
};

// A component that sets sizes and positions of rectangles during layout, parents before
// children, the horizontal axis first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

}  // namespace Engine::UI
