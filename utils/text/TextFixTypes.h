#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils::TextFix {

// Registers ScaleTextFont, its records and CurvedText for content.
void RegisterTextFixTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::TextFix
