#pragma once

namespace Engine {
class RectTransform;
}

namespace Engine::UI::Detail {

class CanvasTree;

class LayoutRebuilder {
public:
    // Lays out a canvas's tree: for the horizontal axis and then the vertical one, every layout
    // element computes its sizes (children first), then every layout controller sets sizes and
    // positions (parents first; a fitter before a group on the same object).
    static void Rebuild(const CanvasTree& tree);

    // The combined sizes of the enabled layout elements on the rectangle's object (the largest of
    // each; the preferred size is at least the minimum).
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace Engine::UI::Detail
