#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "utils/scroll/ScrollType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Scroll {

// The tuning of one scroll, set in content. Distances are world units along the axis for the
// linear scroll and degrees for the wheel. The three public switches may change while the scroll
// runs: the behaviours read them live and add or drop their modifiers to match.
class BaseScrollConfiguration : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<BaseScrollConfiguration>& t);

    ScrollType scrollType() const { return _scrollType; }
    // Release speed (world units a second) to initial inertia speed (units a frame).
    float clampSpeedValue() const { return _clampSpeedValue; }
    // Pointer displacement to content displacement while dragging.
    float clampDragValue() const { return _clampDragValue; }
    // Seconds of inertia per unit of initial inertia speed.
    float clampInertiaDelayValue() const { return _clampInertiaDelayValue; }
    // Largest magnitude of the initial inertia speed.
    float inertiaRestriction() const { return _inertiaRestriction; }
    int countObjectsCreatedBeforeCurrent() const { return _countObjectsCreatedBeforeCurrent; }
    // Items at this distance from the centre or farther are deactivated.
    float hideObjectBorderPosition() const { return _hideObjectBorderPosition; }
    float distanceObjectsValue() const { return _distanceObjectsValue; }
    // Keeps the old spacing unless `distance` is greater than 0.
    void SetDistanceObjectsValue(float distance) {
        if (distance > 0) _distanceObjectsValue = distance;
    }
    Engine::Tween::Ease animationCurveEase() const { return _animationCurveEase; }
    // Seconds of snap per unit of distance to travel.
    float snapAnimationDurationClampValue() const { return _snapAnimationDurationClampValue; }
    float objectMinSizeValue() const { return _objectMinSizeValue; }
    float objectMaxSizeValue() const { return _objectMaxSizeValue; }
    bool selfInitialize() const { return _selfInitialize; }

    bool isScrollInfinite = false;
    bool isScrollSnapping = false;
    bool isScrollShouldResizing = false;

private:
    ScrollType _scrollType = ScrollType::Horizontal;
    float _clampSpeedValue = 0;
    float _clampDragValue = 0;
    float _clampInertiaDelayValue = 0;
    float _inertiaRestriction = 0;
    int _countObjectsCreatedBeforeCurrent = 3;
    float _hideObjectBorderPosition = 10;
    float _distanceObjectsValue = 5;
    Engine::Tween::Ease _animationCurveEase = Engine::Tween::Ease::Unset;
    float _snapAnimationDurationClampValue = 0;
    float _objectMinSizeValue = 0;
    float _objectMaxSizeValue = 0;
    bool _selfInitialize = true;
};

}  // namespace Scroll
