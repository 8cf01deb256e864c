/*
 * Reacts to each value change of the scroll view by checking every page and shifting those beyond
 * the edge. Until Init has found both the base and its scroll view the references stay empty and
 * an update does nothing.
 */
#include "utils/scroll/UiInfiniteScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "utils/scroll/PositionsAxis.h"
#include "utils/scroll/UiScrollBase.h"

namespace Scroll::UI {

void UiInfiniteScroll::Init() {
    UiScrollBase* base = GetComponent<UiScrollBase>();
    Engine::UI::ScrollRect* view = base != nullptr ? base->scrollView() : nullptr;
    if (view == nullptr) return;
    _uiScrollBase = base;
    _scrollView = view;
    view->onValueChanged().AddListener(this, &UiInfiniteScroll::OnScroll);
    view->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
}

void UiInfiniteScroll::OnDestroy() {
    // The view may be destroyed before this object, and then there is no listener left to remove.
    if (Engine::UI::ScrollRect* view = _scrollView.Get())
        view->onValueChanged().RemoveListener(this, &UiInfiniteScroll::OnScroll);
}

void UiInfiniteScroll::UpdateChildren() {
    const UiScrollBase* base = _uiScrollBase.Get();
    const Engine::UI::ScrollRect* view = _scrollView.Get();
    if (base == nullptr || view == nullptr) return;
    for (int i = 0; i < static_cast<int>(base->items().size()); ++i) {
        const Engine::RectTransform* page = base->items()[i].Get();
        if (page == nullptr) continue;
        // Measured in the view's space, since scrolling moves the content and leaves the pages'
        // anchored positions unchanged.
        Engine::Vector3 local = view->transform().InverseTransformPoint(page->position());
        const float axis = PositionsAxis::GetAxisProp(local, base->scrollType());
        // With a disableEdge of 300 and a distanceEdge of 600, a page at 310 is shifted by -600 to
        // -290.
        if (std::fabs(axis) > base->disableEdge()) UpdateChild(i, axis >= 0);
    }
}

// UpdateChildren has already checked that the base and this page exist.
void UiInfiniteScroll::UpdateChild(int id, bool positiveDirection) {
    const UiScrollBase* base = _uiScrollBase.Get();
    Engine::RectTransform* page = base->items()[id].Get();
    Engine::Vector2 position = page->anchoredPosition();
    PositionsAxis::GetAxisProp(position, base->scrollType()) +=
        positiveDirection ? -base->distanceEdge() : base->distanceEdge();
    page->SetAnchoredPosition(position);
}

}  // namespace Scroll::UI
