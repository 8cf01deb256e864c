#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Detail/LayoutInputs.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::UI {

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    static void Reflect(TypeBuilder<RectOffset>& t);
};

// Lines up the active RectTransform children of its object along one axis (horizontal or
// vertical), in child order, `spacing` apart inside `padding`. On each axis a child either keeps
// its size (control off) or gets a size between its layout minimum and preferred size, plus a share
// of the space left over by flexibility (force expand makes every child flexible). Space left on
// an axis is placed by childAlignment. The group itself asks the layout for the sum (along) or
// the largest (across) of its children's sizes plus its padding.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& t);

    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        Detail::LayoutInputs::Changed();
    }
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        Detail::LayoutInputs::Changed();
    }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        Detail::LayoutInputs::Changed();
    }
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) {
        _childControlWidth = control;
        Detail::LayoutInputs::Changed();
    }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) {
        _childControlHeight = control;
        Detail::LayoutInputs::Changed();
    }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) {
        _childForceExpandWidth = expand;
        Detail::LayoutInputs::Changed();
    }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) {
        _childForceExpandHeight = expand;
        Detail::LayoutInputs::Changed();
    }

    void CalculateLayoutInput(int axis) override;
    float minSize(int axis) const override { return _min[axis]; }
    float preferredSize(int axis) const override { return _preferred[axis]; }
    float flexibleSize(int axis) const override { return _flexible[axis]; }
    void SetLayout(int axis) override;

protected:
    // 0 for a horizontal group, 1 for a vertical one.
    explicit LayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    std::vector<RectTransform*> Children() const;
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float PaddingOn(int axis) const { return axis == 0 ? float(_padding.left + _padding.right) : float(_padding.top + _padding.bottom); }
    // Where children start on `axis` inside the group's size `available`.
    float StartOffset(int axis, float available, float requiredWithoutPadding) const;
    void Place(RectTransform& child, int axis, float position, float size, bool setSize) const;

    int _mainAxis;
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    float _min[2] = {0, 0};
    float _preferred[2] = {0, 0};
    float _flexible[2] = {0, 0};
};

}  // namespace Engine::UI
