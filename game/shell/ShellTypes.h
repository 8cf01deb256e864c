#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Shell {

// Registers the shell's components and assets: the scene start-up and loaders, the loading screen,
// the tap cooler and toggler, the application-state components, the round transition and its data,
// and the local stand-ins of the services.
void RegisterShellTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Shell
