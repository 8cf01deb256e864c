#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Utils::TextFix {

// Registers ScaleTextFont and its records for content.
void RegisterTextFixTypes(Engine::TypeRegistry& registry);

}  // namespace Utils::TextFix
