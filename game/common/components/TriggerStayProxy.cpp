/*
 * Registers the _stayed event field by name; the event is raised inline in the class's trigger
 * handler.
 */
#include "game/common/components/TriggerStayProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Common {

void TriggerStayProxy::Reflect(Engine::TypeBuilder<TriggerStayProxy>& t) { t.Field("_stayed", &TriggerStayProxy::_stayed); }

}  // namespace Curova::Common
