/*
 * Watches which side of a vertical line a transform is on and raises an event when that changes.
 * Start records the first side, and Update compares against it and stores each new one.
 */
#include "game/common/components/ScreenSideXPositionChecker.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Common {

void ScreenSideXPositionChecker::Reflect(Engine::TypeBuilder<ScreenSideXPositionChecker>& t) {
    t.Field("_targetTransform", &ScreenSideXPositionChecker::_targetTransform)
        .Field("_xPositionToCompare", &ScreenSideXPositionChecker::_xPositionToCompare)
        .Field("_filter", &ScreenSideXPositionChecker::_filter)
        .Field("_onRightSide", &ScreenSideXPositionChecker::_onRightSide)
        .Field("_onLeftSide", &ScreenSideXPositionChecker::_onLeftSide)
        .Method("SwapPositionToCompare", &ScreenSideXPositionChecker::SwapPositionToCompare);
}

void ScreenSideXPositionChecker::Start() { _isOnRightSide = IsOnRightSide(); }

void ScreenSideXPositionChecker::Update() {
    // The stored side isn't touched while the filter refuses, so a crossing made meanwhile is
    // raised on the first permitted frame, unless the target has gone back by then.
    if (auto* filter = _filter.Get(); filter != nullptr && !filter->IsPermitted()) return;
    // Without this, a missing target would count as left and could raise a false crossing.
    if (!_targetTransform) return;
    const bool right = IsOnRightSide();
    if (right == _isOnRightSide) return;
    _isOnRightSide = right;
    if (right) {
        _onRightSide.Invoke();
    } else {
        _onLeftSide.Invoke();
    }
}

bool ScreenSideXPositionChecker::IsOnRightSide() const {
    const Engine::Transform* target = _targetTransform.Get();
    // A target exactly on the line counts as left. Moving the line can change the side too: at x 1
    // with the line at 2 it is left, and after a swap to -2 it is right.
    return target != nullptr && target->position().x > _xPositionToCompare;
}

}  // namespace Curova::Common
