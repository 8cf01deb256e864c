#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::CommonBehaviourModule {

// Registers the components and data of the common behaviour module
// ("CoreFramework.CommonBehaviourModule.*").
void RegisterBehavioursTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::CommonBehaviourModule
