/*
 * Exposes the _paused event to scene data under its field name, so that listeners can be attached
 * there.
 */
#include "game/shell/ApplicationPauseEventDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Common {

void ApplicationPauseEventDispatcher::Reflect(Engine::TypeBuilder<ApplicationPauseEventDispatcher>& t) {
    t.Field("_paused", &ApplicationPauseEventDispatcher::_paused);
}

}  // namespace Curova::Common
