#include "services/web/plaxi/PlaxiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/web/plaxi/PlaxiProxy.h"

namespace Runtime::Plaxi {

void RegisterPlaxiTypes(Engine::TypeRegistry& registry) { registry.Register<PlaxiProxy>("Runtime.Plaxi.PlaxiProxy"); }

}  // namespace Runtime::Plaxi
