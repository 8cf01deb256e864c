/*
 * Puts the menu scope into the type registry under its dotted name, after the DI types and the
 * account view types have gone into the same registry.
 */
#include "parents/account/controller/AccountControllerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/DITypes.h"
#include "parents/account/controller/MenuLifetimeScope.h"
#include "parents/account/view/AccountViewTypes.h"

namespace Monetization::Account::Controller {

void RegisterAccountControllerTypes(Engine::TypeRegistry& registry) {
    Engine::DI::RegisterDITypes(registry);
    View::RegisterAccountViewTypes(registry);
    registry.Register<Curova::Menu::MenuLifetimeScope>("Curova.Menu.MenuLifetimeScope");
}

}  // namespace Monetization::Account::Controller
