#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::SkeletonModule {

// Registers the skin components ("Curova.SkeletonModule.*").
void RegisterSkinsTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::SkeletonModule
