/*
 * Passes the carousel's notices for one item on to scene events and hands the item's id to the
 * scene's selection. The central flag follows the two centre notices, while the id is what
 * SelectScrollContentView stores.
 */
#include "game/shell/menu/ScrollContentView.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/shell/menu/SelectedScrollContent.h"

namespace Curova::Menu::Scrolling {

void ScrollContentView::Reflect(Engine::TypeBuilder<ScrollContentView>& t) {
    t.Base<Curova::Scrolling::Interfaces::IContentView>()
        .Base<Curova::Scrolling::Interfaces::ICentrable>()
        .Field("_onCenterPosition", &ScrollContentView::_onCenterPosition)
        .Field("_notOnCenterPosition", &ScrollContentView::_notOnCenterPosition)
        .Field("_onScrollEnd", &ScrollContentView::_onScrollEnd)
        .Field("_onScrollStart", &ScrollContentView::_onScrollStart)
        .Field("_onCenter", &ScrollContentView::_onCenter)
        .Field("_objectId", &ScrollContentView::_objectId)
        .Method("SelectScrollContentView", &ScrollContentView::SelectScrollContentView);
}

void ScrollContentView::Start() {
    _selectedScrollContent = Engine::FindFirstObjectOfType<SelectedScrollContent>();
}

void ScrollContentView::OnStartScroll() {
    const Engine::Vector3 position = transform().position();
    // The event carries a 2D position, so z is dropped.
    _onScrollStart.Invoke({position.x, position.y});
}

void ScrollContentView::OnEndScroll() {
    _onScrollEnd.Invoke();
}

void ScrollContentView::OnCenterPosition() {
    // Set before the event, so that a handler asking IsCentral gets the new answer.
    _onCenter = true;
    _onCenterPosition.Invoke();
}

void ScrollContentView::NotOnCenterPosition() {
    _onCenter = false;
    _notOnCenterPosition.Invoke();
}

void ScrollContentView::SelectScrollContentView() {
    // Looks again if the reference is empty, as when this runs before Start or the object appeared
    // later.
    if (!_selectedScrollContent) _selectedScrollContent = Engine::FindFirstObjectOfType<SelectedScrollContent>();
    if (!_selectedScrollContent) {
        Engine::Log::Error("[ScrollContentView] No SelectedScrollContent in the scene", this);
        return;
    }
    _selectedScrollContent->SetSelectedId(_objectId);
}

}  // namespace Curova::Menu::Scrolling
