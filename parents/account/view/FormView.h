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

// A form of the account tab that its back button hides. The form's other fields are not driven
// by code: log-in and sign-up go through the web page.
class FormView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<FormView>& t);

    void Show();
    void Hide();

    // Wires and unwires the back button.
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Button> BackButton;
};

}  // namespace Monetization::Account::View
