/*
 * Ties the module's filter components and data classes to the string names by which content refers
 * to them.
 */
#include "framework/filters/FiltersTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/filters/ByTimeRestriction.h"
#include "framework/filters/ColliderTagComparer.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/filters/MultitouchCheker.h"
#include "framework/filters/ObjectTypeData.h"
#include "framework/filters/OutOfCameraBoundsFilter.h"
#include "framework/filters/RandomFilter.h"
#include "framework/filters/SelectedConditionsData.h"
#include "framework/filters/ToggledFilter.h"

namespace CoreFramework::FiltersModule {

// Has to run before content naming these types is loaded.
void RegisterFiltersTypes(Engine::TypeRegistry& registry) {
    // The full names act as keys in content, so renaming a class here without changing that
    // content breaks the link between them.
    const std::string ns = "CoreFramework.FiltersModule.";
    registry.Register<ByTimeRestriction>(ns + "ByTimeRestriction");
    registry.Register<ColliderTagComparer>(ns + "ColliderTagComparer");
    registry.Register<DefaultFilter>(ns + "DefaultFilter");
    registry.Register<MultitouchCheker>(ns + "MultitouchCheker");
    registry.Register<OutOfCameraBoundsFilter>(ns + "OutOfCameraBoundsFilter");
    registry.Register<RandomFilter>(ns + "RandomFilter");
    registry.Register<ToggledFilter>(ns + "ToggledFilter");
    // The data classes live in the nested Datas namespace, and their names carry that segment too,
    // unlike the filters above.
    registry.Register<Datas::ObjectTypeData>(ns + "Datas.ObjectTypeData");
    registry.Register<Datas::SelectedConditionsData>(ns + "Datas.SelectedConditionsData");
}

}  // namespace CoreFramework::FiltersModule
