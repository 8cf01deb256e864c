#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::FiltersModule {

// Registers the filters ("CoreFramework.FiltersModule.*") and their data
// ("CoreFramework.FiltersModule.Datas.*").
void RegisterFiltersTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::FiltersModule
