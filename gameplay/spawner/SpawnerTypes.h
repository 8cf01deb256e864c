#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::SpawnerModule {

// Registers the spawner module's data assets, pools, spawners, placement components and channel
// under their qualified names ("CoreFramework.SpawnerModule.SpawnerWithPool", ...).
void RegisterSpawnerTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::SpawnerModule
