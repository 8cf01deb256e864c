/*
 * Registers the gate's view and screen under the names scene data uses for them, which must happen
 * before such data is loaded.
 */
#include "parents/gate/GateTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/gate/ParentGateScreen.h"
#include "parents/gate/ParentGateView.h"

namespace Molarix::UI {

void RegisterGateTypes(Engine::TypeRegistry& registry) {
    registry.Register<ParentGateView>("Molarix.UI.ParentGateView");
    registry.Register<ParentGateScreen>("Molarix.UI.ParentGateScreen");
}

}  // namespace Molarix::UI
