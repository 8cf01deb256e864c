#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::DragModule {

// Registers the drag proxies and gates ("CoreFramework.DragModule.*").
void RegisterDragTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::DragModule
