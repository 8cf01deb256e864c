/*
 * Enters the proxy component into the registry the caller passes in, under a fixed qualified name.
 */
#include "framework/registry/RegistryTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/registry/DependencesBuilderProxy.h"

namespace Quen::SimpleIoC {

void RegisterRegistryTypes(Engine::TypeRegistry& registry) {
    registry.Register<DependencesBuilderProxy>("Quen.SimpleIoC.DependencesBuilderProxy");
}

}  // namespace Quen::SimpleIoC
