#include "parents/screens/ScreensTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/screens/BaseScreen.h"

namespace Molarix::UI {

void RegisterScreensTypes(Engine::TypeRegistry& registry) {
    registry.Register<BaseScreen>("Molarix.UI.BaseScreen");
}

}  // namespace Molarix::UI
