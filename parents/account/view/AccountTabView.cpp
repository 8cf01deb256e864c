/*
 * Exposes the tab's fields to scene data and turns the engine's OnEnable call into the OnEnabled
 * event, through which listeners learn that the tab was opened.
 */
#include "parents/account/view/AccountTabView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/ui/Text.h"
#include "parents/account/view/GuestView.h"
#include "parents/account/view/RegisteredAccountView.h"
#include "parents/account/view/YesNoPopupScreen.h"

namespace Monetization::Account::View {

void AccountTabView::Reflect(Engine::TypeBuilder<AccountTabView>& t) {
    // The strings are the keys that content uses, so renaming a member is harmless while changing
    // a string breaks existing prefabs.
    t.Field("OnEnabled", &AccountTabView::OnEnabled)
        .Field("UserIdText", &AccountTabView::UserIdText)
        .Field("UserIdTranslation", &AccountTabView::UserIdTranslation)
        .Field("GuestView", &AccountTabView::GuestView)
        .Field("RegisteredAccountView", &AccountTabView::RegisteredAccountView)
        .Field("AccountDeletionView", &AccountTabView::AccountDeletionView)
        .Field("ConfirmExitPopup", &AccountTabView::ConfirmExitPopup);
}

void AccountTabView::OnEnable() { OnEnabled.Invoke(); }

}  // namespace Monetization::Account::View
