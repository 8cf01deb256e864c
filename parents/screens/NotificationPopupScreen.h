#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "parents/screens/BaseScreen.h"

namespace Engine::UI {
class Button;
}

namespace Molarix::UI {

// A message panel that shows, waits for a tap on one of its confirm buttons, then hides. Without
// confirm buttons set in the scene it takes every button of its own children when it wakes.
class NotificationPopupScreen : public BaseScreen {
public:
    static void Reflect(Engine::TypeBuilder<NotificationPopupScreen>& t);

    const std::vector<Engine::Ref<Engine::UI::Button>>& ConfirmButtons() const { return _confirmButtons; }

    // Shows, waits for the first confirm tap, hides. A token cancelled while it waits ends it
    // cancelled, without hiding.
    Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token) override;

protected:
    void Awakened() override;
    void OnShowed() override {}
    void OnHidden() override {}

private:
    std::vector<Engine::Ref<Engine::UI::Button>> _confirmButtons;
};

}  // namespace Molarix::UI
