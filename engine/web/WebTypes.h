#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Web {

// Registers WebView and TransitionEdge for content.
void RegisterWebTypes(TypeRegistry& registry);

}  // namespace Engine::Web
