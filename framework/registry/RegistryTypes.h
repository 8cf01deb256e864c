/*
 * Declares the registration function; a forward declaration of the registry is enough for its
 * reference parameter.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quen::SimpleIoC {

// Registers "Quen.SimpleIoC.DependencesBuilderProxy".
void RegisterRegistryTypes(Engine::TypeRegistry& registry);

}  // namespace Quen::SimpleIoC
