#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Framework {

// Registers every class of the framework core that content names: the signal bridges, actions,
// filters, common behaviours, randomizers and transferers, lifecycle dispatchers, the registry
// proxy and the preference proxy with its settings.
void RegisterFrameworkTypes(Engine::TypeRegistry& registry);

}  // namespace Framework
