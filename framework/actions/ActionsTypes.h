#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::ActionModule {

// Registers the action components ("CoreFramework.ActionModule.*") and their data.
void RegisterActionsTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::ActionModule
