#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quen::CoreFramework::UtilsModule {

// Registers the transferers ("Quen.CoreFramework.UtilsModule.Transferers.*") and the randomizers
// ("Quen.CoreFramework.UtilsModule.Randomized.*").
void RegisterUtilsModuleTypes(Engine::TypeRegistry& registry);

}  // namespace Quen::CoreFramework::UtilsModule
