/*
 * Runs a message panel from show to hide inside one coroutine. The base screen does the showing
 * and hiding; the race between the button clicks is added in between. ShowAsync reads the button
 * list that scene data or Awakened has filled.
 */
#include "parents/screens/NotificationPopupScreen.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Molarix::UI {

void NotificationPopupScreen::Reflect(Engine::TypeBuilder<NotificationPopupScreen>& t) {
    t.Base<BaseScreen>().Field("ConfirmButtons", &NotificationPopupScreen::_confirmButtons);
}

void NotificationPopupScreen::Awakened() {
    // Buttons set in the scene win over the search. The `true` also finds buttons on inactive
    // objects, as the panel may be inactive when this runs.
    if (!_confirmButtons.empty()) return;
    for (Engine::UI::Button* button : GetComponentsInChildren<Engine::UI::Button>(true)) {
        _confirmButtons.emplace_back(button);
    }
}

Engine::Async::Task<> NotificationPopupScreen::ShowAsync(Engine::Async::CancellationToken token) {
    co_await BaseScreen::ShowAsync(token);
    // The waits of the buttons not tapped end with this source.
    Engine::Async::CancellationTokenSource waits = Engine::Async::CancellationTokenSource::CreateLinkedTokenSource({token});
    std::vector<Engine::Async::Task<>> clicks;
    for (const Engine::Ref<Engine::UI::Button>& button : _confirmButtons) {
        // Empty references are skipped, so a list of nothing else counts as having no buttons. The
        // linked token ends a wait on the caller's cancel as well as on the Cancel below.
        if (button) clicks.push_back(button->OnClickAsync(waits.token()));
    }
    if (clicks.empty()) {
        Engine::Log::Error("[NotificationPopupScreen] No confirm buttons: the popup hides at once", this);
    } else {
        co_await Engine::Async::WhenAny(std::move(clicks));
        waits.Cancel();
    }
    co_await BaseScreen::HideAsync(token);
}

}  // namespace Molarix::UI
