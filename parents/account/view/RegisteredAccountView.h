#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Monetization::Account::View {

// The account tab while an e-mail account is signed in.
class RegisteredAccountView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RegisteredAccountView>& t);

    Engine::Ref<Engine::UI::Text> EmailText;
    Engine::Ref<Engine::UI::Button> DeleteAccountButton;
    Engine::Ref<Engine::UI::Button> LogOutButton;
};

}  // namespace Monetization::Account::View
