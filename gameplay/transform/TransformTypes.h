#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::TransformModule {

// Registers the movers, jumpers, scalers, rotators, position configurators, position setters,
// clampers and scrollable objects of the transform module and their data under their qualified
// names ("CoreFramework.TransformModule.PositionDisplacement.*", "TransformModule.PositionDisplacement.*",
// "CoreFramework.TransformModule.Scaling.*", ...).
void RegisterTransformTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::TransformModule
