#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::CabinetFox {

// Registers the fox cabinet's components ("Curova.CabinetFox.*").
void RegisterFoxTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::CabinetFox
