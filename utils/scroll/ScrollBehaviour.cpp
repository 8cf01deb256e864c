/*
 * Supplies the straight-line geometry to the shared scroll behaviour: a coordinate is a world
 * position on the configured axis, and moving the content means placing the root. MoveContent
 * passes through SetContentPosition, which applies ClampPosition unless the scroll wraps around.
 * The limits come from CreateBorder, which measures the outer items relative to the root.
 */
#include "utils/scroll/ScrollBehaviour.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "utils/scroll/ScrollDirection.h"
#include "utils/scroll/ScrollInfiniteModifier.h"
#include "utils/scroll/ScrollResizingModifier.h"
#include "utils/scroll/ScrollSnappingModifier.h"

namespace Scroll {

// Falls back to Horizontal while there is no configuration, so the axis can be asked for without
// dereferencing null.
ScrollType ScrollBehaviour::scrollType() const {
    return _scrollConfiguration ? _scrollConfiguration->scrollType() : ScrollType::Horizontal;
}

float ScrollBehaviour::Coordinate(const Engine::Transform& transform) const {
    return ScrollDirection::AxisPosition(transform, scrollType());
}

void ScrollBehaviour::MoveContent(float coordinate) {
    Engine::Vector2 position(_rootTransform->position().x, _rootTransform->position().y);
    (scrollType() == ScrollType::Horizontal ? position.x : position.y) = coordinate;
    SetContentPosition(position);
}

void ScrollBehaviour::SetContentPosition(Engine::Vector2 position) {
    // A NaN compares false with both limits and would pass through ClampPosition unchanged, so it
    // has to be stopped here.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (!HasInfiniteModifier()) position = ClampPosition(position);
    _rootTransform->SetPosition({position.x, position.y, 0});
}

// The borders are negated because the root moves against the item it centres: with borders 0 and 8
// the root travels from -8 to 0.
Engine::Vector2 ScrollBehaviour::ClampPosition(Engine::Vector2 position) {
    float& axis = scrollType() == ScrollType::Horizontal ? position.x : position.y;
    if (axis < -_maxBorder)
        axis = -_maxBorder;
    else if (axis > -_minBorder)
        axis = -_minBorder;
    return position;
}

float ScrollBehaviour::DragValue(Engine::Vector2 point) const {
    return ScrollDirection::GetCurrentVector(point, scrollType());
}

// With the root at 3 and the item at 5 the target is -2; the root moves by -5 and carries the item
// to 0. Depth is dropped so that the move ends at z 0.
Engine::Vector3 ScrollBehaviour::CentringTarget(const Engine::Transform& item) const {
    Engine::Vector3 target = _rootTransform->position() - item.position();
    target.z = 0;
    return target;
}

Engine::Tween::Tweener ScrollBehaviour::TweenRoot(Engine::Vector3 target, float duration) {
    return Engine::Tween::Move(*_rootTransform, target, duration);
}

// The multiplier is signed, so negative values put items left of or below the centre. A type that
// is neither Horizontal nor Vertical leaves the item at the centre.
void ScrollBehaviour::SetObjectStartPosition(Engine::Transform& item, int multiplier) {
    const float offset = _scrollConfiguration->distanceObjectsValue() * static_cast<float>(multiplier);
    switch (scrollType()) {
        case ScrollType::Horizontal:
            item.SetPosition({offset, 0, 0});
            break;
        case ScrollType::Vertical:
            item.SetPosition({0, offset, 0});
            break;
        default:
            item.SetPosition({0, 0, 0});
            break;
    }
}

void ScrollBehaviour::SetInitialScale(int id, float scale) {
    // The id indexes the list directly and must be in range; an entry whose item is gone is
    // skipped.
    if (Engine::Transform* item = _childObjects[id].Get()) item->SetLocalScale({scale, scale, scale});
}

// Taken relative to the root, so a shifted root does not distort the limits: with the root at 2
// and items from -4 to 6 the borders are -6 and 4, and the root may travel from -4 to 6.
void ScrollBehaviour::CreateBorder() {
    const float root = Coordinate(*_rootTransform);
    _minBorder =
        ScrollDirection::GetObjectPosition(ScrollDirection::Less, _childObjects, scrollType()) - root;
    _maxBorder =
        ScrollDirection::GetObjectPosition(ScrollDirection::Greater, _childObjects, scrollType()) - root;
}

std::unique_ptr<Interfaces::IScrollModifier> ScrollBehaviour::CreateInfiniteModifier() {
    return std::make_unique<ScrollInfiniteModifier>();
}

std::unique_ptr<ScrollSnappingModifier> ScrollBehaviour::CreateSnappingModifier() {
    return std::make_unique<ScrollSnappingModifier>();
}

std::unique_ptr<ScrollResizingModifier> ScrollBehaviour::CreateResizingModifier() {
    return std::make_unique<ScrollResizingModifier>();
}

}  // namespace Scroll
