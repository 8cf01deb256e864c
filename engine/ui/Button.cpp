#include "engine/ui/Button.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::_interactable).Field("onClick", &Button::_onClick).Method("Press", &Button::Press);
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::CombinedFor(transform()).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(EventSystems::PointerEventData&) { Press(); }

}  // namespace Engine::UI
