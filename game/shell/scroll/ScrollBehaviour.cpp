/*
 * Turns drags, releases and awaited moves into motion of the content root, on top of the kit's
 * linear behaviour. DragTarget gathers the target during a drag, and OnInertialScroll turns the
 * release into a coasting speed and time. ChildsInitialized keeps the views as the game's type
 * under the same index as the kit's list, and TellViewsMoveEnded relies on that match.
 */
#include "game/shell/scroll/ScrollBehaviour.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Curova::Scrolling {

Engine::Tween::TweenAwaitable ScrollBehaviour::ScrollContentToTargetAsync(Engine::Vector3 target, float duration,
                                                                          Engine::Tween::Ease ease,
                                                                          Engine::Async::CancellationToken token) {
    if (!CanScroll()) return Engine::Tween::WaitForEnd({}, std::move(token));
    // The running move is killed first, so that two tweens do not pull the root at once.
    _moveTween.Kill();
    return Engine::Tween::WaitForEnd(StartMove(Engine::Tween::LocalMove(*_rootTransform, target, duration), ease, {}),
                                     std::move(token));
}

void ScrollBehaviour::ChildsInitialized() {
    _views.clear();
    // A view that is only the kit's leaves an empty entry instead of being skipped, so an index
    // here stays equal to the item's id.
    for (const auto& view : contentViews()) _views.push_back(view.As<Interfaces::IContentView>());
    if (_views.empty()) Engine::Log::Warning("[Scroll] The scroll has no items: it lays out nothing and does not move");
}

float ScrollBehaviour::DragTarget(float pressValue) {
    // Adds the step since `_pressValue`: from 3 to 5 with a clamp value of 0.5 and a coefficient
    // of 1 adds 1. `_pressValue` is not advanced here, and the same step would count twice if it
    // stood still between calls.
    _contentBeginDragValue +=
        (pressValue - _pressValue) * _scrollConfiguration->clampDragValue() * _dragCoefficient;
    return _contentBeginDragValue;
}

void ScrollBehaviour::OnInertialScroll() {
    _moveTween.Kill();
    // Nothing moved in no time: there is no speed to coast with, nor a move to complete.
    if (_pressValue == _startPressValue && _endDragTime == _startDragTime) return;
    _inertiaSpeed = InertiaSpeed();
    const float magnitude = std::fabs(_inertiaSpeed);
    float targetSpeed = 0;
    // The target takes the sign of the speed: with a target of 0.1, a speed of -0.5 slows to -0.1.
    // A start at or below the target slows to 0.
    if (magnitude > _inertiaTargetSpeed) targetSpeed = _inertiaSpeed >= 0 ? _inertiaTargetSpeed : -_inertiaTargetSpeed;
    // The time grows with the speed: 0.25 with a delay value of 4 coasts for 1 second.
    CreateInertia(targetSpeed, magnitude * _scrollConfiguration->clampInertiaDelayValue());
}

void ScrollBehaviour::TellViewsMoveEnded() {
    // A view's handler may change the items.
    const auto views = _views;
    const auto kitViews = contentViews();
    for (std::size_t id = 0; id < kitViews.size(); ++id) {
        ::Scroll::Interfaces::IContentView* view = kitViews[id].Get();
        // A missing view is skipped without renumbering the others.
        if (view == nullptr) continue;
        view->OnEndScroll();
        if (static_cast<int>(id) == currentIdOfObject()) {
            view->OnCenterPosition();
        } else if (Interfaces::IContentView* gameView = id < views.size() ? views[id].Get() : nullptr) {
            gameView->NotOnCenterPosition();
        }
    }
}

}  // namespace Curova::Scrolling
