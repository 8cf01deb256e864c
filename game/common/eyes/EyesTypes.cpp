/*
 * Makes the eye components and their data asset known to the type registry, so that they can be
 * found by name.
 */
#include "game/common/eyes/EyesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/eyes/WatchingEyes.h"
#include "game/common/eyes/WatchingEyesData.h"
#include "game/common/eyes/WatchingEyesFilter.h"
#include "game/common/eyes/WatchingEyesInvoker.h"
#include "game/common/eyes/WatchingEyesPermission.h"
#include "game/common/eyes/WatchingEyesSetterDispatcher.h"

namespace Curova::WatchingEyes {

// Each name is the shared prefix plus a suffix, as in "Curova.WatchingEyes.Data.WatchingEyesData".
// Data refers to types by these strings, so changing one here means changing it there too.
void RegisterEyesTypes(Engine::TypeRegistry& registry) {
    const std::string ns = "Curova.WatchingEyes.";
    registry.Register<Data::WatchingEyesData>(ns + "Data.WatchingEyesData");
    registry.Register<WatchingEyes>(ns + "WatchingEyes");
    registry.Register<WatchingEyesPermission>(ns + "WatchingEyesPermission");
    registry.Register<WatchingEyesInvoker>(ns + "WatchingEyesInvoker");
    registry.Register<WatchingEyesSetterDispatcher>(ns + "WatchingEyesSetterDispatcher");
    registry.Register<WatchingEyesFilter>(ns + "WatchingEyesFilter");
}

}  // namespace Curova::WatchingEyes
