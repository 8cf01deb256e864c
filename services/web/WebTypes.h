#pragma once

namespace Engine {
class TypeRegistry;
}

namespace External::WV {

// Registers the web view and its configuration asset for content.
void RegisterWebTypes(Engine::TypeRegistry& registry);

}  // namespace External::WV
