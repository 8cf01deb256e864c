#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// The language chooser, the per-language objects and the Chinese text, with their records and
// the language enumeration.
void RegisterLanguageTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
