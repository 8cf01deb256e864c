#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Menu {

// Registers the menu carousel: the carousel, its data, the item views, the remembered selection,
// the followers, the animator culling and the scroll-in.
void RegisterMenuTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Menu
