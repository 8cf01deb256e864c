/*
 * Maps the sign-up form's fields to content names and takes the back button, Show and Hide from
 * its FormView base.
 */
#include "parents/account/view/SignUpView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Monetization::Account::View {

void SignUpView::Reflect(Engine::TypeBuilder<SignUpView>& t) {
    t.Base<FormView>()
        .Field("EmailInputText", &SignUpView::EmailInputText)
        .Field("PasswordInputText", &SignUpView::PasswordInputText)
        .Field("CreateButton", &SignUpView::CreateButton);
}

}  // namespace Monetization::Account::View
