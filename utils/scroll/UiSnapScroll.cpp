/*
 * Moves the scroll content so that a chosen page is centred, either at once or when the view has
 * slowed down. InitScroll hooks the component to the drag events of the UiScrollBase beside it;
 * the end of a drag then leads to Move directly for a flick, or through the WaitForSlowDown
 * routine. Move is the one place that starts the tween, and at most one tween and one waiting
 * routine are kept, in `_tweenContent` and `_onEndDrag`.
 */
#include "utils/scroll/UiSnapScroll.h"

#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ScrollRect.h"
#include "utils/scroll/PositionsAxis.h"
#include "utils/scroll/UiScrollBase.h"

namespace Scroll::UI {

using Engine::EventSystems::PointerEventData;

void UiSnapScroll::Reflect(Engine::TypeBuilder<UiSnapScroll>& t) {
    t.Field("_typeEase", &UiSnapScroll::_typeEase)
        .Field("_minThresholdVelocity", &UiSnapScroll::_minThresholdVelocity)
        .Field("_maxThresholdVelocity", &UiSnapScroll::_maxThresholdVelocity)
        .Field("_tweenDuration", &UiSnapScroll::_tweenDuration)
        .Field("_autoCorrectOnInit", &UiSnapScroll::_autoCorrectOnInit)
        .Method("GoPage", &UiSnapScroll::GoPage);
}

void UiSnapScroll::InitScroll() {
    UiScrollBase* base = GetComponent<UiScrollBase>();
    Engine::UI::ScrollRect* view = GetComponent<Engine::UI::ScrollRect>();
    // Without both components nothing is hooked up, and the null checks in the other methods turn
    // later calls into no-ops.
    if (base == nullptr || view == nullptr) return;
    _uiScrollBase = base;
    _scrollView = view;
    _scrollContent = view->content();
    base->beginDrag().Add(this, &UiSnapScroll::OnBeginDrag);
    base->endDrag().Add(this, &UiSnapScroll::OnEndDrag);
    if (!_autoCorrectOnInit) return;
    // The base initialises before this component is enabled when both wake together.
    _autoCorrectPending = true;
    if (isActiveAndEnabled()) StartAutoCorrect();
}

void UiSnapScroll::OnEnable() {
    // The flag is cleared once the delay starts, so enabling the component again does not centre
    // page 0 a second time.
    if (_autoCorrectPending) StartAutoCorrect();
}

void UiSnapScroll::StartAutoCorrect() {
    _autoCorrectPending = false;
    Engine::Async::StartDelayedCall(
        *this, 0.2f, [this] { GoPage(0); }, Engine::Async::TimeKind::Unscaled);
}

void UiSnapScroll::OnDestroy() {
    _tweenContent.Kill();
    if (UiScrollBase* base = _uiScrollBase.Get()) {
        base->beginDrag().Remove(this, &UiSnapScroll::OnBeginDrag);
        base->endDrag().Remove(this, &UiSnapScroll::OnEndDrag);
    }
}

float UiSnapScroll::AxisSpeed(Engine::Vector2 velocity) const {
    const UiScrollBase* base = _uiScrollBase.Get();
    return base != nullptr ? PositionsAxis::GetAxisProp(velocity, base->scrollType()) : 0.f;
}

void UiSnapScroll::OnBeginDrag(PointerEventData&) {
    // Otherwise the tween would keep moving the content against the finger.
    _tweenContent.Kill();
    StopOnEndDragCoroutine();
}

void UiSnapScroll::OnEndDrag(PointerEventData&) {
    const Engine::UI::ScrollRect* view = _scrollView.Get();
    UiScrollBase* base = _uiScrollBase.Get();
    if (view == nullptr || base == nullptr) return;
    const float speed = AxisSpeed(view->velocity());
    // With the defaults of 1000 and 5000, a speed of 3000 is a flick, while 800 and 6000 both go
    // on to the waiting routine.
    if (_minThresholdVelocity < std::fabs(speed) && std::fabs(speed) < _maxThresholdVelocity) {
        Move(base->GetId(speed >= 0 ? -1 : 1));
        return;
    }
    StopOnEndDragCoroutine();
    _onEndDrag = Engine::Async::StartRoutine(*this, WaitForSlowDown());
}

Engine::Async::Routine UiSnapScroll::WaitForSlowDown() {
    // Starts from the release speed, so the first check below judges the release itself.
    _rectVelocity = _scrollView ? _scrollView->velocity() : Engine::Vector2::zero;
    while (true) {
        co_await Engine::Async::WaitForEndOfFrame();
        UiScrollBase* base = _uiScrollBase.Get();
        if (base == nullptr || !_scrollView) co_return;
        // Tests the sample taken before this wait; the new one is read only afterwards, so the
        // decision trails the view by one frame.
        if (std::fabs(AxisSpeed(_rectVelocity)) <= _minThresholdVelocity) {
            Move(base->currentId());
            co_return;
        }
        _rectVelocity = _scrollView->velocity();
    }
}

void UiSnapScroll::StopOnEndDragCoroutine() {
    Engine::Async::StopRoutine(*this, _onEndDrag);
    _onEndDrag = {};
}

void UiSnapScroll::GoPage(int to) {
    // A routine still waiting would later move the content to the current page and undo this
    // choice. Move cannot stop it itself, as the routine calls Move too.
    StopOnEndDragCoroutine();
    if (const UiScrollBase* base = _uiScrollBase.Get()) Move(base->GetId(to));
}

void UiSnapScroll::Move(int id) {
    Engine::UI::ScrollRect* view = _scrollView.Get();
    Engine::RectTransform* content = _scrollContent.Get();
    const UiScrollBase* base = _uiScrollBase.Get();
    if (view == nullptr || content == nullptr || base == nullptr) return;
    // Also covers a view without pages, for which GetId returns the index unchanged.
    if (id < 0 || id >= static_cast<int>(base->items().size())) return;
    const Engine::RectTransform* page = base->items()[id].Get();
    if (page == nullptr) return;
    // Left-over inertia would go on shifting the content while the tween runs.
    view->SetVelocity(Engine::Vector2::zero);
    const Engine::Vector3 pagePosition = page->position();
    const Engine::Vector3 contentPosition = content->position();
    _inverseDistance = PositionsAxis::GetInverseDistance(view->transform(), {pagePosition.x, pagePosition.y},
                                                         {contentPosition.x, contentPosition.y});
    // The old tween has to end first, or two would drive the same anchored position.
    _tweenContent.Kill();
    _tweenContent = Engine::Tween::AnchorPos(*content, _inverseDistance, _tweenDuration).SetEase(_typeEase);
}

}  // namespace Scroll::UI
