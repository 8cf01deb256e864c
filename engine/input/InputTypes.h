#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::EventSystems {

// Registers what content names of input: "Engine.EventSystems.EventSystem", the pointer handler
// interfaces ("Engine.EventSystems.IPointerClickHandler" ...), "Engine.EventSystems.PointerEventData"
// and "Engine.EventSystems.IDrawOrder". Colliders are physics types (RegisterPhysicsTypes).
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace Engine::EventSystems
