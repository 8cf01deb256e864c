/*
 * Maps the log-in form's fields to their content names.
 */
#include "parents/account/view/LogInView.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Monetization::Account::View {

void LogInView::Reflect(Engine::TypeBuilder<LogInView>& t) {
    // Base<FormView> brings in the inherited BackButton, Show and Hide, so they are not listed
    // again here.
    t.Base<FormView>()
        .Field("EmailInputText", &LogInView::EmailInputText)
        .Field("PasswordInputText", &LogInView::PasswordInputText)
        .Field("LogInButton", &LogInView::LogInButton)
        .Field("RestorePasswordButton", &LogInView::RestorePasswordButton);
}

}  // namespace Monetization::Account::View
