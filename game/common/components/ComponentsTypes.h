#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Common {

// Registers the small common components ("Curova.Common.*", "Common.*", "Curova.TweenHelpers.*"),
// the germ arrangements asset and the aspect-dependent action record.
void RegisterComponentsTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Common
