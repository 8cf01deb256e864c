#pragma once

namespace Engine {
class TypeRegistry;
}

namespace External::WV::Mock {

// Registers the desktop window and its configuration asset for content.
void RegisterDesktopTypes(Engine::TypeRegistry& registry);

}  // namespace External::WV::Mock
