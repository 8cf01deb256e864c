/*
 * Builds the menu's container: it registers the account tab view from the scene and makes the
 * account tab controller and the ads controller entry points.
 */
#include "parents/account/controller/MenuLifetimeScope.h"

#include "engine/data/TypeBuilder.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "parents/account/controller/AccountTabController.h"
#include "parents/account/view/AccountTabView.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "services/account/IAccountService.h"
#include "services/account/IUserAccountService.h"
#include "services/web/plaxi/AdsController.h"
#include "utils/net/InternetChecker.h"

namespace Curova::Menu {

void MenuLifetimeScope::Reflect(Engine::TypeBuilder<MenuLifetimeScope>& t) {
    t.Base<Engine::DI::LifetimeScope>().Field("_accountTabView", &MenuLifetimeScope::_accountTabView);
}

void MenuLifetimeScope::Configure(Engine::DI::ContainerBuilder& builder) {
    Monetization::Account::View::AccountTabView* view = _accountTabView.Get();
    // The check comes before any registration, because RegisterInstance takes a reference and the
    // view would otherwise be dereferenced as null. The exception text names the field to set in
    // the scene data.
    if (view == nullptr) throw Engine::DI::ContainerException("[MenuLifetimeScope] No _accountTabView is set");
    builder.RegisterInstance(*view);
    builder.RegisterEntryPoint<Monetization::Account::Controller::AccountTabController>();
    builder.RegisterEntryPoint<Runtime::Plaxi::AdsController>();
}

}  // namespace Curova::Menu
