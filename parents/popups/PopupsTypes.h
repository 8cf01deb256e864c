#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Molarix::UI {

// Registers the parents' area popups that content names.
void RegisterPopupsTypes(Engine::TypeRegistry& registry);

}  // namespace Molarix::UI
