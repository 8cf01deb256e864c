#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::DragAndDrop {

// Registers the tray tools' components ("Curova.DragAndDrop.ReturnerToTray", the one-pointer drag
// relay, ...), the tray dispatchers ("Curova.Common.Dispatchers.*"), the drag zones and clampers
// ("Curova.DragAndDrop.DragZones.*"), the transferer chain, the drag offset system
// ("DragOffsetSystem.*") and the smooth drag motion components.
void RegisterDragTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::DragAndDrop
