/*
 * Enters the account tab's component types and the TabType enum in the type registry under the
 * names that scene and prefab data use. Those names are part of the content format, so changing
 * one breaks the files that mention it.
 */
#include "parents/account/view/AccountViewTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/account/view/AccountTabView.h"
#include "parents/account/view/FormView.h"
#include "parents/account/view/GuestView.h"
#include "parents/account/view/LogInView.h"
#include "parents/account/view/RegisteredAccountView.h"
#include "parents/account/view/SignUpView.h"
#include "parents/account/view/TabButtonView.h"
#include "parents/account/view/TabSwitcher.h"
#include "parents/account/view/YesNoPopupScreen.h"
#include "parents/screens/ScreensTypes.h"

namespace Monetization::Account::View {

void RegisterAccountViewTypes(Engine::TypeRegistry& registry) {
    // Runs first because the alias below refers to BaseScreen, a type that belongs to the screens
    // module.
    Molarix::UI::RegisterScreensTypes(registry);
    // The account tab's animated panels are the parents' area screens.
    registry.RegisterAlias("Monetization.Account.View.BaseScreen", typeid(Molarix::UI::BaseScreen));
    // Lets content write the Type of a TabButtonView as "Main" or "Account" instead of a number.
    registry.RegisterEnum<TabType>({{"Main", TabType::Main}, {"Account", TabType::Account}});
    registry.Register<YesNoPopupScreen>("Monetization.Account.View.YesNoPopupScreen");
    registry.Register<AccountTabView>("Monetization.Account.View.AccountTabView");
    registry.Register<GuestView>("Monetization.Account.View.GuestView");
    registry.Register<RegisteredAccountView>("Monetization.Account.View.RegisteredAccountView");
    // FormView is registered ahead of LogInView and SignUpView, which name it as their base.
    registry.Register<FormView>("Monetization.Account.View.FormView");
    registry.Register<LogInView>("Monetization.Account.View.LogInView");
    registry.Register<SignUpView>("Monetization.Account.View.SignUpView");
    registry.Register<TabButtonView>("Monetization.Account.View.TabButtonView");
    registry.Register<TabSwitcher>("Monetization.Account.View.TabSwitcher");
}

}  // namespace Monetization::Account::View
