/*
 * Makes the module's components known to the engine's type registry under dotted names. It keeps
 * no state of its own, and each component is listed by hand, so a new one needs its own line here.
 */
#include "framework/utils_module/UtilsModuleTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/utils_module/DefaultVector2Transferer.h"
#include "framework/utils_module/MinMaxValueRandomizer.h"
#include "framework/utils_module/ScreenToWorldPointTransferer.h"
#include "framework/utils_module/SequencedValueRandomizer.h"
#include "framework/utils_module/SequencedValueWithShuffleRandomizer.h"
#include "framework/utils_module/UniqueValueRandomizer.h"

namespace Quen::CoreFramework::UtilsModule {

void RegisterUtilsModuleTypes(Engine::TypeRegistry& registry) {
    // The prefix ends in a dot because the class name is simply appended, giving for example
    // "Quen.CoreFramework.UtilsModule.Transferers.DefaultVector2Transferer". The names are plain
    // strings: renaming a class or namespace in C++ does not change the name it is registered
    // under.
    const std::string transferers = "Quen.CoreFramework.UtilsModule.Transferers.";
    registry.Register<Transferers::DefaultVector2Transferer>(transferers + "DefaultVector2Transferer");
    registry.Register<Transferers::ScreenToWorldPointTransferer>(transferers +
                                                                 "ScreenToWorldPointTransferer");
    // The randomizers get a prefix of their own, so the two groups stay apart by name.
    const std::string randomized = "Quen.CoreFramework.UtilsModule.Randomized.";
    registry.Register<Randomized::MinMaxValueRandomizer>(randomized + "MinMaxValueRandomizer");
    registry.Register<Randomized::SequencedValueRandomizer>(randomized + "SequencedValueRandomizer");
    registry.Register<Randomized::SequencedValueWithShuffleRandomizer>(randomized +
                                                                       "SequencedValueWithShuffleRandomizer");
    registry.Register<Randomized::UniqueValueRandomizer>(randomized + "UniqueValueRandomizer");
}

}  // namespace Quen::CoreFramework::UtilsModule
