/*
 * Exposes the _focused event to scene data under its field name, so that listeners can be attached
 * there.
 */
#include "game/shell/ApplicationFocusEventDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Common {

void ApplicationFocusEventDispatcher::Reflect(Engine::TypeBuilder<ApplicationFocusEventDispatcher>& t) {
    t.Field("_focused", &ApplicationFocusEventDispatcher::_focused);
}

}  // namespace Curova::Common
