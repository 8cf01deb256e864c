/*
 * Binds the mail configuration class to the type name under which the registry knows it.
 */
#include "parents/settings/SettingsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/settings/MailConfiguration.h"

namespace Molarix::UI {

void RegisterSettingsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Runtime::Store::MailConfiguration>("Runtime.Store.MailConfiguration");
}

}  // namespace Molarix::UI
