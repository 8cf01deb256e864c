#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace Tintora {

class Tintora;

// What the paint activity's tool buttons share: each finds the first paint surface of the loaded
// scenes when it starts and drives it when the event system reports a click on its own object.
// A button that finds no surface logs one warning at its start and does nothing on a click.
class TintoraButton : public Engine::Behaviour, public Engine::EventSystems::IPointerClickHandler {
public:
    void Start() override;
    void OnPointerClick(Engine::EventSystems::PointerEventData& eventData) final;

    // The surface found at the start; null before it, without one, or once it is destroyed.
    Tintora* surface() const { return _surface.Get(); }

protected:
    // `tag` names the button's class in its log lines ("TintoraBrush").
    explicit TintoraButton(const char* tag) : _tag(tag) {}
    const char* tag() const { return _tag; }

    // Right after the surface was found at the start.
    virtual void Started(Tintora& surface) { (void)surface; }
    virtual void Clicked(Tintora& surface) = 0;

private:
    const char* _tag;
    Engine::Ref<Tintora> _surface;
};

}  // namespace Tintora
