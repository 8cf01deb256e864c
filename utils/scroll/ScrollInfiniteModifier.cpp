#include "utils/scroll/ScrollInfiniteModifier.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Scroll {

void ScrollInfiniteModifier::OnSetProperties() {
    int count = 0;
    for (const auto& item : _childObjects) count += item ? 1 : 0;
    _cycle = static_cast<float>(count) * _distanceBetweenObjects;
    _maxBorder = _cycle * 0.5f;
    _minBorder = -_maxBorder;
    // A layout with more items on one side comes into the window now, so that the first move,
    // even a move of nothing, finds every item in place.
    ReplaceObject();
}

float ScrollInfiniteModifier::GetTargetByPosition(float position) const {
    if (!(_cycle > 0)) return position;
    if (position > _maxBorder) return position - _cycle * std::ceil((position - _maxBorder) / _cycle);
    if (position < _minBorder) return position + _cycle * std::ceil((_minBorder - position) / _cycle);
    return position;
}

void ScrollInfiniteModifier::ReplaceObject() {
    for (const auto& item : _childObjects) {
        Engine::Transform* transform = item.Get();
        if (transform == nullptr) continue;
        const float coordinate = Coordinate(*transform);
        const float target = GetTargetByPosition(coordinate);
        if (target != coordinate) WriteCoordinate(*transform, target);
    }
}

void ScrollInfiniteModifier::WriteCoordinate(Engine::Transform& item, float coordinate) const {
    Engine::Vector3 position = item.position();
    position.z = 0;
    (_scrollType == ScrollType::Horizontal ? position.x : position.y) = coordinate;
    item.SetPosition(position);
}

}  // namespace Scroll
