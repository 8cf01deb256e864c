/*
 * Binds the shell's component and data classes to the type names that scene and asset files use,
 * then hands over to the services' own registration.
 */
#include "game/shell/ShellTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/shell/ActivitySceneLoader.h"
#include "game/shell/ApplicationFPSSetter.h"
#include "game/shell/ApplicationFocusEventDispatcher.h"
#include "game/shell/ApplicationPauseEventDispatcher.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MenuInteractableCooler.h"
#include "game/shell/MenuSceneLoader.h"
#include "game/shell/ObjectsByClickToggler.h"
#include "game/shell/RoundTransition.h"
#include "game/shell/RoundTransitionData.h"
#include "game/shell/SceneInitializer.h"
#include "game/shell/services/ServicesTypes.h"

namespace Curova::Shell {

// Test fixtures call this from SetUp, so it runs once per test on the registry's instance and
// repeated calls have to work.
void RegisterShellTypes(Engine::TypeRegistry& registry) {
    // The strings are what files write under "type", as in the "Curova.Menu.SceneInitializer"
    // entries of the start-up test's scenes. Renaming a class or its namespace leaves them as they
    // are; changing a string means changing each file that uses it.
    registry.Register<Menu::SceneInitializer>("Curova.Menu.SceneInitializer");
    registry.Register<Menu::LoadingScreen>("Curova.Menu.LoadingScreen");
    registry.Register<Menu::ActivitySceneLoader>("Curova.Menu.ActivitySceneLoader");
    registry.Register<Menu::MenuSceneLoader>("Curova.Menu.MenuSceneLoader");
    registry.Register<Menu::MenuInteractableCooler>("Curova.Menu.MenuInteractableCooler");
    registry.Register<Common::ObjectsByClickToggler>("Curova.Common.ObjectsByClickToggler");
    registry.Register<Common::ApplicationFPSSetter>("Curova.Common.ApplicationFPSSetter");
    registry.Register<Common::ApplicationFocusEventDispatcher>(
        "Curova.Common.ApplicationFocusEventDispatcher");
    registry.Register<Common::ApplicationPauseEventDispatcher>(
        "Curova.Common.ApplicationPauseEventDispatcher");
    registry.Register<Transitions::RoundTransition>("Curova.Transitions.RoundTransition");
    registry.Register<Transitions::RoundTransitionData>("Curova.Transitions.RoundTransitionData");
    RegisterServicesTypes(registry);
}

}  // namespace Curova::Shell
