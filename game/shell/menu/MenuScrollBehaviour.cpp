/*
 * Turns the tuning data into the carousel's limits, drag slowdown and stops. ClampPosition keeps
 * the content in range and sets the drag factor that the next step will use. ClampInertia swaps a
 * running coasting for a short stop and leaves a flag, which OnCompleteMove reads to choose the
 * spring-back.
 */
#include "game/shell/menu/MenuScrollBehaviour.h"

#include <cmath>

#include "engine/delegates/Listener.h"
#include "game/shell/menu/MenuScrollData.h"
#include "game/shell/scroll/BaseScrollConfiguration.h"

namespace Curova::Menu::Scrolling {

MenuScrollBehaviour::MenuScrollBehaviour(const Data::MenuScrollData& data)
    : _offset(data.ElasticOffset()),
      _clampedElasticDragCoefficient(data.ElasticDragCoefficient()),
      _elasticClampDuration(data.ElasticClampDuration()),
      _inertiaClampDuration(data.InertiaClampDuration()) {
    // An inherited member cannot stand in the initializer list, hence the assignment here.
    _inertiaTargetSpeed = data.InertiaTargetSpeed();
}

void MenuScrollBehaviour::OnInitScroll() {
    SubscribeToUpdateContent(Engine::Listener<>::Of(this, &MenuScrollBehaviour::UpdateCurrentId));
}

void MenuScrollBehaviour::ScrollToItem(int id, float duration) {
    ScrollContentToTargetById(id, duration, Engine::Tween::Ease::InOutSine);
}

void MenuScrollBehaviour::SetScrollPosition(Engine::Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    SetContentPosition(position);
    OnUpdateContentPosition();
}

void MenuScrollBehaviour::ClampInertia() {
    // A repeated call during the stop would start it afresh and stretch it; OnCompleteMove lifts
    // this guard.
    if (_inertiaClamped) return;
    _inertiaClamped = true;
    _moveTween.Kill();
    CreateInertia(0, _inertiaClampDuration);
}

void MenuScrollBehaviour::OnCompleteMove() {
    if (_inertiaClamped) {
        ScrollToItem(currentIdOfObject(), _elasticClampDuration);
    } else {
        Curova::Scrolling::ScrollBehaviour::OnCompleteMove();
    }
    // Cleared after the choice above, so that a later completion takes the base class branch.
    _inertiaClamped = false;
}

Engine::Vector2 MenuScrollBehaviour::ClampPosition(Engine::Vector2 position) {
    const bool horizontal = _scrollConfiguration->scrollType() == Curova::Scrolling::ScrollType::Horizontal;
    const bool vertical = _scrollConfiguration->scrollType() == Curova::Scrolling::ScrollType::Vertical;
    if (horizontal || vertical) {
        float& axis = horizontal ? position.x : position.y;
        if (axis < -_maxBorder - _offset)
            axis = -_maxBorder - _offset;
        else if (axis > _offset - _minBorder)
            axis = _offset - _minBorder;
        _isClamped = axis < -_maxBorder || axis > -_minBorder;
        const float border = axis < -_maxBorder ? _maxBorder : _minBorder;
        // With _minBorder at -10 and a depth of 2, an axis of 11 gives |-10 + 11| / 2 = 0.5. A
        // depth of 0 skips the division.
        _currentClampedOffset = _isClamped && _offset > 0 ? std::fabs(border + axis) / _offset : 0;
    }
    float allowed = 1 - _currentClampedOffset;
    if (_isClamped) allowed *= _clampedElasticDragCoefficient;
    // At depth 0.5 with a coefficient of 0.5 the limit is 0.25, and a factor of 1 drops to it. A
    // factor already at or below the limit goes back to 1.
    _dragCoefficient = _dragCoefficient > allowed ? allowed : 1;
    return position;
}

}  // namespace Curova::Menu::Scrolling
