#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// A control that raises onClick when tapped (or pressed from code) while it is interactable.
class Button : public Behaviour {
public:
    static void Reflect(TypeBuilder<Button>& t);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, active and enabled, and no canvas group above it forbids interaction.
    bool IsInteractable() const;

    Event<>& onClick() { return _onClick; }

    // Clicks as a tap does: raises onClick when IsInteractable(). Returns whether it clicked.
    bool Press();

private:
    bool _interactable = true;
    Event<> _onClick;
};

}  // namespace Engine::UI
