#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Button;
}

namespace Monetization::Account::View {

// The account tab while the install has only its silent account.
class GuestView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<GuestView>& t);

    Engine::Ref<Engine::UI::Button> CreateAccountButton;
    Engine::Ref<Engine::UI::Button> LogInButton;
};

}  // namespace Monetization::Account::View
