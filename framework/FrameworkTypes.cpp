/*
 * Gathers the registration functions of eight framework modules behind one call, so a program
 * hands over its type registry once and content can then name the classes of them all.
 */
#include "framework/FrameworkTypes.h"

#include "framework/actions/ActionsTypes.h"
#include "framework/behaviours/BehavioursTypes.h"
#include "framework/engine_events/BehaviourEvents.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/prefs/PrefsTypes.h"
#include "framework/registry/RegistryTypes.h"
#include "framework/signals/SignalTypes.h"
#include "framework/utils_module/UtilsModuleTypes.h"

namespace Framework {

// A new module has to be added here as well; registering the same registry twice is harmless,
// which FrameworkTypesTest relies on.
void RegisterFrameworkTypes(Engine::TypeRegistry& registry) {
    Quen::SimpleIoC::Modules::Signals::RegisterSignalsTypes(registry);
    CoreFramework::EngineExtensionsModule::RegisterEngineEventsTypes(registry);
    Quen::CoreFramework::UtilsModule::RegisterUtilsModuleTypes(registry);
    CoreFramework::FiltersModule::RegisterFiltersTypes(registry);
    CoreFramework::ActionModule::RegisterActionsTypes(registry);
    CoreFramework::CommonBehaviourModule::RegisterBehavioursTypes(registry);
    Quen::SimpleIoC::RegisterRegistryTypes(registry);
    Quen::SimpleIoC::AutoPrefs::RegisterPrefsTypes(registry);
}

}  // namespace Framework
