#pragma once

#include "utils/scroll/ScrollSnappingModifier.h"

namespace Scroll::RoundScroll {

// Snapping of the wheel: turns the root the short way until the item's world angle is 0, over
// `_clampSpeedValue` seconds per degree.
class RoundScrollSnappingModifier final : public ScrollSnappingModifier {
protected:
    float Coordinate(const Engine::Transform& item) const override;
    Engine::Tween::Tweener TweenToCentre(Engine::Transform& root, const Engine::Transform& item,
                                         float duration) override;
};

}  // namespace Scroll::RoundScroll
