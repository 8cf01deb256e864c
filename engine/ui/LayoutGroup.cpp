/*
 * Implements the two layout passes of a group and registers the fields of the group types.
 * CalculateLayoutInput combines what the children ask for and stores the totals for whoever lays
 * out the group itself; SetLayout later gives the children their places. SetLayout does not read
 * those totals but asks SizesOf again, so the children's own inputs for the axis must be
 * calculated before it runs.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Detail/LayoutRebuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::_padding)
        .Field("spacing", &LayoutGroup::_spacing)
        .Field("childAlignment", &LayoutGroup::_childAlignment)
        .Field("childControlWidth", &LayoutGroup::_childControlWidth)
        .Field("childControlHeight", &LayoutGroup::_childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::_childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::_childForceExpandHeight);
}

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LayoutGroup>(); }

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        RectTransform* child = AsRect(*t.GetChild(i));
        // Inactive children and those on a plain transform are left out, so they take neither
        // space nor a gap.
        if (child != nullptr && child->gameObject().activeInHierarchy()) children.push_back(child);
    }
    return children;
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        sizes.min = Detail::LayoutRebuilder::MinSize(child, axis);
        sizes.preferred = Detail::LayoutRebuilder::PreferredSize(child, axis);
        sizes.flexible = Detail::LayoutRebuilder::FlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts its current size as both minimum and preferred, so its cell
        // is never smaller than the child.
        sizes.min = sizes.preferred = child.rect().size()[axis];
        sizes.flexible = 0;
    }
    // Raises the flexibility to at least 1; a child that already asks for 3 keeps 3.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    const auto children = Children();
    float min = 0, preferred = 0, flexible = 0;
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (axis == _mainAxis) {
            min += s.min;
            preferred += s.preferred;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // Without the empty check, the unsigned size() - 1 would wrap round to a huge gap.
    if (axis == _mainAxis && !children.empty()) {
        const float gaps = _spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    _min[axis] = min + PaddingOn(axis);
    _preferred[axis] = std::max(min, preferred) + PaddingOn(axis);
    _flexible[axis] = flexible;
}

float LayoutGroup::StartOffset(int axis, float available, float requiredWithoutPadding) const {
    // With 300 available, 110 required and no padding, the surplus is 190 and centring starts at
    // 95. A negative surplus moves the start back, so centred children that do not fit overhang
    // both sides.
    const float surplus = available - (requiredWithoutPadding + PaddingOn(axis));
    const float start = axis == 0 ? static_cast<float>(_padding.left) : static_cast<float>(_padding.top);
    return start + surplus * AnchorFraction(_childAlignment, axis);
}

// `position` is measured from the parent's left edge (axis 0) or top edge (axis 1).
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size, bool setSize) const {
    // The order matters: the size is set with the current anchors, so these go to the leading edge
    // first, and the anchored position comes last because it needs the final size.
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.f : 1.f;
    if (child.anchorMin() != anchorMin) child.SetAnchorMin(anchorMin);
    if (child.anchorMax() != anchorMax) child.SetAnchorMax(anchorMax);
    const auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    if (setSize && child.rect().size()[axis] != size) child.SetSizeWithCurrentAnchors(which, size);
    const float own = child.rect().size()[axis];
    Vector2 anchored = child.anchoredPosition();
    // Positions grow downwards but y grows upwards, hence the signs. A child 30 high with its
    // pivot at 0.5, placed 10 below the top, gets -10 - 15 = -25.
    anchored[axis] = axis == 0 ? position + own * child.pivot().x : -position - own * (1 - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetLayout(int axis) {
    const RectTransform* own = AsRect(transform());
    const auto children = Children();
    if (own == nullptr || children.empty()) return;  // a group on a plain transform has no rectangle to fill
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float size = own->rect().size()[axis];
    const float inner = size - PaddingOn(axis);
    if (axis != _mainAxis) {
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // A flexible child may grow past its preferred size to fill the inner space: in a
            // group of 300 with 20 of padding it gets 280, while an inflexible one stops at its
            // preferred 80.
            const float required = control ? Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred) : s.preferred;
            Place(*child, axis, StartOffset(axis, size, required), required, control);
        }
        return;
    }
    const float gaps = _spacing * static_cast<float>(children.size() - 1);
    float totalMin = gaps, totalPreferred = gaps, totalFlexible = 0;
    std::vector<ChildSizes> sizes;
    for (const RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, axis));
        totalMin += sizes.back().min;
        totalPreferred += std::max(sizes.back().min, sizes.back().preferred);
        totalFlexible += sizes.back().flexible;
    }
    // When space is short, all children move from minimum towards preferred by the same fraction:
    // with minimums 0, preferred sizes 50 and 150 and 100 inside, it is 0.5, giving 25 and 75.
    // Equal totals give 0, which avoids dividing by zero.
    const float toPreferred = totalPreferred > totalMin ? Mathf::Clamp01((inner - totalMin) / (totalPreferred - totalMin)) : 0.f;
    // Space beyond the preferred total is divided by flexibility: 300 inside, 200 preferred and
    // two children of flexibility 1 give 50 to each.
    const float perFlexible = inner > totalPreferred && totalFlexible > 0 ? (inner - totalPreferred) / totalFlexible : 0.f;
    float position = axis == 0 ? static_cast<float>(_padding.left) : static_cast<float>(_padding.top);
    // Alignment applies only when no flexible child takes up the space left.
    if (totalFlexible == 0 && totalPreferred < inner) position = StartOffset(axis, size, totalPreferred);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        const float cell = Mathf::Lerp(s.min, std::max(s.min, s.preferred), toPreferred) + s.flexible * perFlexible;
        if (control) {
            Place(*children[i], axis, position, cell, true);
        } else {
            const float own = children[i]->rect().size()[axis];
            // An uncontrolled child keeps its size and is aligned inside its cell, which may be
            // wider than the child.
            Place(*children[i], axis, position + (cell - own) * AnchorFraction(_childAlignment, axis), own, false);
        }
        position += cell + _spacing;
    }
}

}  // namespace Engine::UI
