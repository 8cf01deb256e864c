/*
 * Turns the clicks on a set of buttons into one yes or no answer. The confirmation shows the
 * popup, hands over to the button wait and hides the popup once there is an answer. The button
 * wait races one click task per button and reads the answer from the position of the winner. The
 * caller's token reaches both the show and the click waits.
 */
#include "parents/account/view/YesNoPopupScreen.h"

#include <cstddef>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAny.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Monetization::Account::View {
namespace {

void EndWaits(Engine::Async::CancellationTokenSource& waits) {
    waits.Cancel();
    waits.Dispose();
}

}  // namespace

void YesNoPopupScreen::Reflect(Engine::TypeBuilder<YesNoPopupScreen>& t) {
    t.Base<Molarix::UI::BaseScreen>()
        .Field("YesButtons", &YesNoPopupScreen::YesButtons)
        .Field("NoButtons", &YesNoPopupScreen::NoButtons);
}

Engine::Async::Task<bool> YesNoPopupScreen::AwaitForConfirmationAsync(Engine::Async::CancellationToken token) {
    Engine::Async::Task<> shown = ShowAsync(token);
    co_await shown;
    Engine::Async::Task<bool> answer = AwaitForButtonsAsync(token);
    const bool confirmed = co_await answer;
    // Reached only with an answer: a cancellation or error in either wait above leaves the
    // coroutine earlier, so the popup stays up.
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
        // Counted from the tasks, not from YesButtons, because unset references are skipped. With
        // two yes buttons and one no button yesCount is 2, so positions 0 and 1 mean yes and
        // position 2 means no.
        if (buttons == &YesButtons) yesCount = clicks.size();
    }
    Engine::Async::Task<std::size_t> first = Engine::Async::WhenAny(std::move(clicks));
    try {
        const std::size_t pressed = co_await first;
        EndWaits(waits);
        co_return pressed < yesCount;
    } catch (...) {
        EndWaits(waits);
        throw;
    }
}

}  // namespace Monetization::Account::View
