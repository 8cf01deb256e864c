/*
 * Reflects SetState by name; there are no fields, as the setting belongs to Engine::Input.
 */
#include "game/common/components/MultitouchStateSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void MultitouchStateSetter::Reflect(Engine::TypeBuilder<MultitouchStateSetter>& t) {
    t.Method("SetState", &MultitouchStateSetter::SetState);
}

}  // namespace Curova::Common
