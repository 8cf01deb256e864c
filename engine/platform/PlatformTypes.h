#pragma once

namespace Engine {

class TypeRegistry;

// Registers TextAsset and its asset loader.
void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace Engine
