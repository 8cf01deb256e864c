/*
 * Picks an event by the screen's ratio type and raises it; nothing happens when no entry matches.
 */
#include "game/common/components/AspectDependedActor.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Common {

void AspectDependedActor::Reflect(Engine::TypeBuilder<AspectDependedActor>& t) {
    t.Field("_action", &AspectDependedActor::_action).Method("DoAction", &AspectDependedActor::DoAction);
}

void AspectDependedActor::DoAction() {
    const Utils::AspectRatio::RatioType screen = Utils::AspectRatio::ScreenRatio::Type();
    for (AspectDependedAction& entry : _action) {
        if (entry.GetRatioType() != screen) continue;
        entry.Value().Invoke();
        // Ends at the first match: with entries VGA, HD, HD on an HD screen, the third is never
        // raised.
        return;
    }
}

}  // namespace Curova::Common
