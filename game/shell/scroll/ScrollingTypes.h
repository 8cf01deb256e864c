#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Scrolling {

// Registers the game's scroll widget: configuration, holder, input and scroll components and the
// item interfaces.
void RegisterScrollingTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Scrolling
