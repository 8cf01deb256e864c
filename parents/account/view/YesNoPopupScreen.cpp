#include "parents/account/view/YesNoPopupScreen.h"

#include <cstddef>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAny.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Monetization::Account::View {

void YesNoPopupScreen::Reflect(Engine::TypeBuilder<YesNoPopupScreen>& t) {
    t.Base<Molarix::UI::BaseScreen>()
        .Field("YesButtons", &YesNoPopupScreen::YesButtons)
        .Field("NoButtons", &YesNoPopupScreen::NoButtons);
}

Engine::Async::Task<bool> YesNoPopupScreen::AwaitForConfirmationAsync(Engine::Async::CancellationToken token) {
    co_await ShowAsync(token);
    const bool confirmed = co_await AwaitForButtonsAsync(token);
    Hide();
    co_return confirmed;
}

Engine::Async::Task<bool> YesNoPopupScreen::AwaitForButtonsAsync(Engine::Async::CancellationToken token) {
    // Ends the click waits of the buttons not pressed.
    Engine::Async::CancellationTokenSource waits = Engine::Async::CancellationTokenSource::CreateLinkedTokenSource({token});
    std::vector<Engine::Async::Task<>> clicks;
    std::size_t yesCount = 0;
    for (const auto* buttons : {&YesButtons, &NoButtons}) {
        for (const Engine::Ref<Engine::UI::Button>& button : *buttons) {
            if (button) clicks.push_back(button->OnClickAsync(waits.token()));
        }
        if (buttons == &YesButtons) yesCount = clicks.size();
    }
    const auto endWaits = [&waits] {
        waits.Cancel();
        waits.Dispose();
    };
    try {
        const std::size_t pressed = co_await Engine::Async::WhenAny(std::move(clicks));
        endWaits();
        co_return pressed < yesCount;
    } catch (...) {
        endWaits();
        throw;
    }
}

}  // namespace Monetization::Account::View
