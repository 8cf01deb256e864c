#pragma once

#include "utils/scroll/BaseScrollBehaviour.h"

namespace Scroll {

// The straight-line carousel: items lie along the configured axis at DistanceObjectsValue apart,
// the current one at the centre (axis position 0); the root moves along the axis and, without
// wrap-around, only until its first or last item reaches the centre. Positions are world
// positions.
class ScrollBehaviour : public BaseScrollBehaviour {
protected:
    // `position` with its axis component limited to the travel limits (-maxBorder ... -minBorder),
    // so that the content travels until its first or last item reaches the centre. Runs for every
    // position a drag or an inertia asks for.
    virtual Engine::Vector2 ClampPosition(Engine::Vector2 position);
    // Puts the root at (position, 0), through ClampPosition unless the scroll wraps around. A
    // position that is infinite or not a number is ignored.
    void SetContentPosition(Engine::Vector2 position);

    float Coordinate(const Engine::Transform& transform) const override;
    // SetContentPosition with `coordinate` on the axis and the root's other component.
    void MoveContent(float coordinate) override;
    float DragValue(Engine::Vector2 point) const override;
    Engine::Vector3 CentringTarget(const Engine::Transform& item) const override;
    Engine::Tween::Tweener TweenRoot(Engine::Vector3 target, float duration) override;
    void SetObjectStartPosition(Engine::Transform& item, int multiplier) override;
    void SetInitialScale(int id, float scale) override;
    void CreateBorder() override;
    // The lowest id wins between equally near items.
    void UpdateCurrentId() override { SelectNearestItem(false); }
    std::unique_ptr<Interfaces::IScrollModifier> CreateInfiniteModifier() override;
    std::unique_ptr<ScrollSnappingModifier> CreateSnappingModifier() override;
    std::unique_ptr<ScrollResizingModifier> CreateResizingModifier() override;

private:
    ScrollType scrollType() const;
};

}  // namespace Scroll
