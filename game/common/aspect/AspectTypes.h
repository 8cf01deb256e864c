#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Utils::AspectRatio {

// Registers the ratio type, the aspect-dependent components ("Curova.Utils.AspectRatio.*") and
// the scene utilities of the module ("Curova.Utils.AddressableInitializer", ...).
void RegisterAspectTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Utils::AspectRatio
