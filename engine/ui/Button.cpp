/*
 * Sends taps and calls from code through Press, which serves the onClick listeners first and then
 * the tasks waiting in OnClickAsync.
 */
#include "engine/ui/Button.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::_interactable).Field("onClick", &Button::_onClick).Method("Press", &Button::Press);
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::CombinedFor(transform()).interactable;
}

bool Button::Press() {
    // A refused press neither raises onClick nor completes a waiter.
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    _clickWaiters.CompleteAll();
    return true;
}

Async::Task<> Button::OnClickAsync(Async::CancellationToken token) {
    // A wait added this late could miss the CancelAll in OnDestroy and stay pending.
    if (IsDestroyRequested()) return Async::Task<>::FromCanceled();
    return _clickWaiters.WaitAsync(token);
}

void Button::OnDestroy() { _clickWaiters.CancelAll(); }

void Button::OnPointerClick(EventSystems::PointerEventData&) { Press(); }

}  // namespace Engine::UI
