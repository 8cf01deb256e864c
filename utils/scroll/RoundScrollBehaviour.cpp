/*
 * Supplies the wheel's geometry to the shared scroll behaviour: a coordinate is a signed world
 * angle about z, and moving the content means writing the root's Euler angles. CreateBorder
 * measures the outer spokes relative to the root, and ClampRotation uses those borders negated as
 * the root's own limits. A wheel that wraps around skips the limits.
 */
#include "utils/scroll/RoundScrollBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "utils/scroll/RoundScrollInfiniteModifier.h"
#include "utils/scroll/RoundScrollSnappingModifier.h"
#include "utils/scroll/ScrollDirection.h"

namespace Scroll::RoundScroll {

void RoundScrollBehaviour::ScrollContentToTarget(float angle, float duration, Engine::Tween::Ease ease,
                                                 std::function<void()> complete) {
    ScrollContentToTarget(Engine::Vector3(0, 0, angle), duration, ease, std::move(complete));
}

float RoundScrollBehaviour::Coordinate(const Engine::Transform& transform) const {
    return ScrollDirection::SignedAngle(transform);
}

void RoundScrollBehaviour::MoveContent(float coordinate) {
    const Engine::Vector3 angles = _rootTransform->eulerAngles();
    SetContentRotation({angles.x, angles.y, coordinate});
}

// With wrap-around the angles go through as given, since the modifier moves spokes instead of
// stopping the root.
void RoundScrollBehaviour::SetContentRotation(Engine::Vector3 angles) {
    _rootTransform->SetEulerAngles(HasInfiniteModifier() ? angles : ClampRotation(angles));
}

// A spoke at angle a is centred when the root stands at -a, so the borders swap ends: spokes from
// -90 to 30 let the root turn from -30 to 90. An angle of 270 is read as -90 and ends at -30.
Engine::Vector3 RoundScrollBehaviour::ClampRotation(Engine::Vector3 angles) const {
    float z = ScrollDirection::ClampAngle(angles.z);
    if (z < -_maxBorder)
        z = -_maxBorder;
    else if (z > -_minBorder)
        z = -_minBorder;
    return {angles.x, angles.y, z};
}

// With the root at 20 and the item at 50 the target is -30, a turn by -50 that brings the item to
// 0.
Engine::Vector3 RoundScrollBehaviour::CentringTarget(const Engine::Transform& item) const {
    return _rootTransform->eulerAngles() - item.eulerAngles();
}

Engine::Tween::Tweener RoundScrollBehaviour::TweenRoot(Engine::Vector3 target, float duration) {
    return Engine::Tween::Rotate(*_rootTransform, target, duration, Engine::Tween::RotateMode::Fast);
}

void RoundScrollBehaviour::SetObjectStartPosition(Engine::Transform& item, int multiplier) {
    item.SetEulerAngles(
        {0, 0, _scrollConfiguration->distanceObjectsValue() * static_cast<float>(multiplier)});
}

// Subtracting the root's angle keeps the borders valid when the wheel is already turned while they
// are measured.
void RoundScrollBehaviour::CreateBorder() {
    const float root = Coordinate(*_rootTransform);
    _minBorder = ScrollDirection::GetObjectRotation(ScrollDirection::Less, _childObjects) - root;
    _maxBorder = ScrollDirection::GetObjectRotation(ScrollDirection::Greater, _childObjects) - root;
}

std::unique_ptr<Interfaces::IScrollModifier> RoundScrollBehaviour::CreateInfiniteModifier() {
    return std::make_unique<RoundScrollInfiniteModifier>();
}

std::unique_ptr<ScrollSnappingModifier> RoundScrollBehaviour::CreateSnappingModifier() {
    return std::make_unique<RoundScrollSnappingModifier>();
}

}  // namespace Scroll::RoundScroll
