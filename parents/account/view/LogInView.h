/*
 * Declares the log-in form, which adds its input texts and buttons to the show, hide and back
 * behaviour of FormView.
 */
#pragma once

#include "parents/account/view/FormView.h"

namespace Engine::UI {
// Button is already forward declared in FormView.h.
class Text;
}

namespace Monetization::Account::View {

// The e-mail log-in form.
class LogInView : public FormView {
public:
    static void Reflect(Engine::TypeBuilder<LogInView>& t);

    Engine::Ref<Engine::UI::Text> EmailInputText;
    Engine::Ref<Engine::UI::Text> PasswordInputText;
    Engine::Ref<Engine::UI::Button> LogInButton;
    Engine::Ref<Engine::UI::Button> RestorePasswordButton;
};

}  // namespace Monetization::Account::View
