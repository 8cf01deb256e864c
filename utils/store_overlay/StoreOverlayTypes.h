#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils::NativeStore {

// Registers the store receiver and the loading screen for content.
void RegisterStoreOverlayTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::NativeStore
