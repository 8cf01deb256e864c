#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// Registers the parents' area screen components that content names.
void RegisterScreensTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
