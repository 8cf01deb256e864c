/*
 * Maps the registered view's email text and its delete and log-out buttons to content names; what
 * the buttons do is not decided here.
 */
#include "parents/account/view/RegisteredAccountView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Monetization::Account::View {

void RegisteredAccountView::Reflect(Engine::TypeBuilder<RegisteredAccountView>& t) {
    t.Field("EmailText", &RegisteredAccountView::EmailText)
        .Field("DeleteAccountButton", &RegisteredAccountView::DeleteAccountButton)
        .Field("LogOutButton", &RegisteredAccountView::LogOutButton);
}

}  // namespace Monetization::Account::View
