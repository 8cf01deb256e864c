#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Text {

// Registers Localize for content.
void RegisterTextTypes(TypeRegistry& registry);

}  // namespace Engine::Text
