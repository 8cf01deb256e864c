#pragma once

#include "utils/scroll/BaseScrollBehaviour.h"

namespace Scroll::RoundScroll {

// The wheel: items are spokes DistanceObjectsValue degrees apart about the view axis, the current
// one at angle 0; the root turns, the item whose own world angle is nearest 0 is at the centre.
// Only the horizontal part of a drag counts, and a drag to the right turns clockwise. Angles are
// signed (ScrollDirection::ClampAngle); the travel limits and the visible border are in degrees.
// The scaling switch has no effect on the wheel.
class RoundScrollBehaviour : public BaseScrollBehaviour {
public:
    // Turns the root to (0, 0, angle) the short way; see ScrollContentToTarget.
    void ScrollContentToTarget(float angle, float duration, Engine::Tween::Ease ease,
                               std::function<void()> complete = {});
    using BaseScrollBehaviour::ScrollContentToTarget;

protected:
    // Sets the root's Euler angles to `angles`, through ClampRotation unless the wheel wraps around.
    void SetContentRotation(Engine::Vector3 angles);
    // `angles` with the signed z angle limited to the travel limits (-maxBorder ... -minBorder).
    Engine::Vector3 ClampRotation(Engine::Vector3 angles) const;

    float Coordinate(const Engine::Transform& transform) const override;
    // SetContentRotation with the root's x and y angles and `coordinate` about the view axis.
    void MoveContent(float coordinate) override;
    float DragValue(Engine::Vector2 point) const override { return -point.x; }
    Engine::Vector3 CentringTarget(const Engine::Transform& item) const override;
    // Turns the root to the Euler angles `target` the short way.
    Engine::Tween::Tweener TweenRoot(Engine::Vector3 target, float duration) override;
    void SetObjectStartPosition(Engine::Transform& item, int multiplier) override;
    void CreateBorder() override;
    // The highest id wins between equally near items.
    void UpdateCurrentId() override { SelectNearestItem(true); }
    std::unique_ptr<Interfaces::IScrollModifier> CreateInfiniteModifier() override;
    std::unique_ptr<ScrollSnappingModifier> CreateSnappingModifier() override;
};

}  // namespace Scroll::RoundScroll
