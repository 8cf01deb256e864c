#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "parents/screens/BaseScreen.h"

namespace Engine::UI {
class Button;
}

namespace Monetization::Account::View {

// A confirmation popup: slides in, waits for one of its yes or no buttons, slides out and says
// which was pressed. Any number of buttons may answer each way.
class YesNoPopupScreen : public Molarix::UI::BaseScreen {
public:
    static void Reflect(Engine::TypeBuilder<YesNoPopupScreen>& t);

    // Shows, waits for an answer, starts the hide without waiting for it, and answers true for a
    // yes button, false for a no button. A token cancelled before the answer ends the task
    // cancelled and leaves the popup shown.
    Engine::Async::Task<bool> AwaitForConfirmationAsync(Engine::Async::CancellationToken token);
    // The answer alone, with no show or hide.
    Engine::Async::Task<bool> AwaitForButtonsAsync(Engine::Async::CancellationToken token);

    std::vector<Engine::Ref<Engine::UI::Button>> YesButtons;
    std::vector<Engine::Ref<Engine::UI::Button>> NoButtons;
};

}  // namespace Monetization::Account::View
