#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Shell {

// Registers the local stand-ins of the shell's services: "Curova.Shell.LocalMonetizationHelper",
// "Curova.Shell.LocalPlaxiProxy" and "Curova.Shell.LocalRateUs".
void RegisterServicesTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Shell
