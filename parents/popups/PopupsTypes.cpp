/*
 * Ties each popup class to the type name under which content refers to it; changing a string
 * breaks content using it.
 */
#include "parents/popups/PopupsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/popups/BaseSimplePopup.h"
#include "parents/popups/ConnectionErrorPopup.h"

namespace Molarix::UI {

void RegisterPopupsTypes(Engine::TypeRegistry& registry) {
    registry.Register<BaseSimplePopup>("Molarix.UI.BaseSimplePopup");
    registry.Register<ConnectionErrorPopup>("Molarix.UI.ConnectionErrorPopup");
}

}  // namespace Molarix::UI
