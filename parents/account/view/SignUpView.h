/*
 * Declares the sign-up form, which adds two input texts and a create button to what FormView
 * already does.
 */
#pragma once

#include "parents/account/view/FormView.h"

namespace Engine::UI {
class Text;
}

namespace Monetization::Account::View {

// The e-mail sign-up form.
class SignUpView : public FormView {
public:
    static void Reflect(Engine::TypeBuilder<SignUpView>& t);

    Engine::Ref<Engine::UI::Text> EmailInputText;
    Engine::Ref<Engine::UI::Text> PasswordInputText;
    Engine::Ref<Engine::UI::Button> CreateButton;
};

}  // namespace Monetization::Account::View
