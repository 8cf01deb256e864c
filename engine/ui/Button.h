#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/OccurrenceWaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// A control that raises onClick when tapped (or pressed from code) while it is interactable.
// Taps reach it through the event system when a graphic of its object is hit.
class Button : public Behaviour, public EventSystems::IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<Button>& t);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled, and no canvas group above it forbids interaction.
    bool IsInteractable() const;

    Event<>& onClick() { return _onClick; }

    // Clicks as a tap does: raises onClick when IsInteractable(). Returns whether it clicked.
    bool Press();

    // Completes at the next click (after onClick's listeners); ends cancelled when the token is
    // cancelled first, or when the button is destroyed first.
    Async::Task<> OnClickAsync(Async::CancellationToken token = {});
    void OnDestroy() override;

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;

private:
    bool _interactable = true;
    Event<> _onClick;
    Async::OccurrenceWaiters _clickWaiters;
};

}  // namespace Engine::UI
