#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::PhysicsModule {

// Registers the contact proxies and gates, the transform transmitter, the body type setter and
// the circle cast ("CoreFramework.PhysicsModule.Triggers.*", ".Collisions.*", ".Rigidbodies.*",
// ".RayCasts.*" and ".RayCasts.Data.*").
void RegisterPhysicsModuleTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::PhysicsModule
