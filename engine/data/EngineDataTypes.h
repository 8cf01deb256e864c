#pragma once

namespace Engine {

class TypeRegistry;

// Registers the engine's own classes that content names: "Engine.GameObject" (SetActive),
// "Engine.Transform", "Engine.RectTransform", "Engine.Behaviour" (SetEnabled).
void RegisterEngineDataTypes(TypeRegistry& registry);

}  // namespace Engine
