#include "utils/scroll/RoundScrollSnappingModifier.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll::RoundScroll {

float RoundScrollSnappingModifier::Coordinate(const Engine::Transform& item) const {
    return ScrollDirection::SignedAngle(item);
}

Engine::Tween::Tweener RoundScrollSnappingModifier::TweenToCentre(Engine::Transform& root,
                                                                  const Engine::Transform& item,
                                                                  float duration) {
    // World angles of both, so a root under a turned parent still centres the item.
    return Engine::Tween::Rotate(root, root.eulerAngles() - item.eulerAngles(), duration,
                                 Engine::Tween::RotateMode::Fast);
}

}  // namespace Scroll::RoundScroll
