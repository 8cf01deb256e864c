#pragma once

#include "utils/scroll/ScrollInfiniteModifier.h"

namespace Scroll::RoundScroll {

// Wrap-around of the wheel: as ScrollInfiniteModifier over the items' signed angles, the cycle
// being `count x spacing` degrees (a wheel that fills the turn wraps by itself).
class RoundScrollInfiniteModifier final : public ScrollInfiniteModifier {
protected:
    float Coordinate(const Engine::Transform& item) const override;
    // Sets the item's world angle about the view axis; its other angles stay.
    void WriteCoordinate(Engine::Transform& item, float coordinate) const override;
};

}  // namespace Scroll::RoundScroll
