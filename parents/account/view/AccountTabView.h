#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Text;
}

namespace Monetization::Account::View {

class GuestView;
class RegisteredAccountView;
class YesNoPopupScreen;

// The account tab of the parents' area: what the account tab controller fills and listens to.
class AccountTabView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<AccountTabView>& t);

    // Raised every time the tab's object becomes active.
    void OnEnable() override;

    Engine::Event<> OnEnabled;
    Engine::Ref<Engine::UI::Text> UserIdText;
    // The localization term of the id line; its translations hold "{0}" where the id goes.
    std::string UserIdTranslation;
    Engine::Ref<View::GuestView> GuestView;
    Engine::Ref<View::RegisteredAccountView> RegisteredAccountView;
    Engine::Ref<YesNoPopupScreen> AccountDeletionView;
    Engine::Ref<YesNoPopupScreen> ConfirmExitPopup;
};

}  // namespace Monetization::Account::View
