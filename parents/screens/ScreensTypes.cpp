/*
 * Binds each screen component class to the type name that scene data uses for it. The strings are
 * the contract with content: the "type" of a component in a loaded scene must match one of them
 * exactly, so renaming a class leaves its string alone.
 */
#include "parents/screens/ScreensTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/screens/BaseScreen.h"
#include "parents/screens/ImageColorizer.h"
#include "parents/screens/NotificationPopupScreen.h"
#include "parents/screens/ProcessingScreen.h"
#include "parents/screens/UISafeAreaResizer.h"

namespace Molarix::UI {

// ImageColorizer's fields are its base's, registered with the gameplay's rendering types.
void RegisterScreensTypes(Engine::TypeRegistry& registry) {
    registry.Register<BaseScreen>("Molarix.UI.BaseScreen");
    registry.Register<NotificationPopupScreen>("Molarix.UI.NotificationPopupScreen");
    registry.Register<ProcessingScreen>("Molarix.UI.ProcessingScreen");
    registry.Register<UISafeAreaResizer>("Molarix.UI.UISafeAreaResizer");
    registry.Register<ImageColorizer>("Molarix.UI.ImageColorizer");
}

}  // namespace Molarix::UI
