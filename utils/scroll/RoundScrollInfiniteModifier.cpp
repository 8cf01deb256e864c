#include "utils/scroll/RoundScrollInfiniteModifier.h"

#include "engine/core/Transform.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll::RoundScroll {

float RoundScrollInfiniteModifier::Coordinate(const Engine::Transform& item) const {
    return ScrollDirection::SignedAngle(item);
}

void RoundScrollInfiniteModifier::WriteCoordinate(Engine::Transform& item, float coordinate) const {
    const Engine::Vector3 angles = item.eulerAngles();
    item.SetEulerAngles({angles.x, angles.y, ScrollDirection::ClampAngle(coordinate)});
}

}  // namespace Scroll::RoundScroll
