#pragma once

#include "engine/math/Color.h"
#include "paint/TintoraButton.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Tintora {

// A colour button: its colour is its own sprite's (the SpriteRenderer beside it). A click makes it
// the surface's paint colour (the brush kind stays), lowers the button to a local y of -0.8 and
// tells the buttons under its parent (itself included) to "Reset" with the colour, so the others
// of another colour rise again.
class TintoraColor : public TintoraButton {
public:
    static void Reflect(Engine::TypeBuilder<TintoraColor>& t);

    TintoraColor() : TintoraButton("TintoraColor") {}

    // Another colour of the same palette was chosen: unless it is this button's own (their
    // squared difference as 4-component vectors is below 1e-10), rise to a local y of 0.
    void Reset(Engine::Color color);

protected:
    void Started(Tintora& surface) override;
    void Clicked(Tintora& surface) override;
};

}  // namespace Tintora
