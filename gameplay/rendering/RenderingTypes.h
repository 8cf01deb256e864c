#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::RenderingModule {

// Registers the faders, colour changers, sorting changers, shape bounds and sprite changers of the
// rendering module under their qualified names ("RenderingModule.Faders.*",
// "CoreFramework.RenderingModule.ColorChangers.*", "CoreFramework.RenderingModule.Layers.*", ...).
void RegisterRenderingTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::RenderingModule
