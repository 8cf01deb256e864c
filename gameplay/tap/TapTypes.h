#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::TapModule {

// Registers the pointer proxies and gates of the tap module ("CoreFramework.TapModule.*",
// "CoreFramework.TapModule.Proxies.*" and "TapModule.*").
void RegisterTapTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::TapModule
