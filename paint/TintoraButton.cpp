/*
 * Binds a button to its paint surface once, in Start, and hands that surface to the subclass
 * hooks; a surface that appears after Start is not picked up.
 */
#include "paint/TintoraButton.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "paint/Tintora.h"

namespace Tintora {

void TintoraButton::Start() {
    Tintora* found = Engine::FindFirstObjectOfType<Tintora>();
    if (found == nullptr) {
        Engine::Log::Warning(std::string("[") + _tag + "] No paint surface (Tintora) in the loaded scenes: '" +
                                 gameObject().name() + "' does nothing",
                             this);
        return;
    }
    // Stored before Started runs, so an override can already use surface().
    _surface = found;
    Started(*found);
}

void TintoraButton::OnPointerClick(Engine::EventSystems::PointerEventData&) {
    if (Tintora* found = _surface.Get()) Clicked(*found);
}

}  // namespace Tintora
