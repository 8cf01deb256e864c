#pragma once

#include "utils/scroll/ScrollInfiniteModifier.h"

namespace Scroll::RoundScroll {

// Wrap-around of the wheel: the rule of ScrollInfiniteModifier over the items' signed angles,
// the low border tried first and every angle written as a signed angle.
class RoundScrollInfiniteModifier final : public ScrollInfiniteModifier {
public:
    // The rule for one spoke: the signed `angle` at or beyond the low border becomes the signed
    // angle of `max` plus the spacing (stored back into `max`), else at or beyond the high border
    // that of `min` minus the spacing (stored back into `min`); otherwise it stays.
    float GetTargetByRotation(float angle, float& min, float& max) const;

protected:
    void ReplaceObject() override { WrapItems(Side::Low); }
    float Target(float coordinate, float& min, float& max) const override {
        return GetTargetByRotation(coordinate, min, max);
    }
    float Coordinate(const Engine::Transform& item) const override;
    // Sets the item's world angle about the view axis (nothing when it is there already); its
    // other angles stay.
    void WriteCoordinate(Engine::Transform& item, float coordinate) const override;
};

}  // namespace Scroll::RoundScroll
