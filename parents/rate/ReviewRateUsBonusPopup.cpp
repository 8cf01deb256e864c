/*
 * Shows the bonus version's review popup on request and turns a tap on its rate button into a
 * rating request or a connection error. Button handlers are added when a show ends and removed
 * when a show or hide starts, so a tap during an animation does nothing.
 */
#include "parents/rate/ReviewRateUsBonusPopup.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "parents/popups/ConnectionErrorPopup.h"
#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUs.h"
#include "parents/rate/RateUsBonusVersion.h"
#include "utils/net/InternetChecker.h"

namespace Curova::Rate {

void ReviewRateUsBonusPopup::Reflect(Engine::TypeBuilder<ReviewRateUsBonusPopup>& t) {
    t.Base<Molarix::UI::BaseSimplePopup>()
        .Field("_closeButton", &ReviewRateUsBonusPopup::_closeButton)
        .Field("_showRateButton", &ReviewRateUsBonusPopup::_showRateButton)
        .Field("_connectionErrorPopup", &ReviewRateUsBonusPopup::_connectionErrorPopup);
}

void ReviewRateUsBonusPopup::OnAwakened() {
    RateUsBonusVersion::ShowRateUsPopup().Add(this, &ReviewRateUsBonusPopup::Show);
}

// The event outlives this popup, so the binding to this object has to go with it.
void ReviewRateUsBonusPopup::OnDestroyed() {
    RateUsBonusVersion::ShowRateUsPopup().Remove(this, &ReviewRateUsBonusPopup::Show);
    RemoveButtonHandlers();
}

void ReviewRateUsBonusPopup::OnShowEnd() {
    if (_closeButton) _closeButton->onClick().AddListener(this, &ReviewRateUsBonusPopup::Hide);
    if (_showRateButton) _showRateButton->onClick().AddListener(this, &ReviewRateUsBonusPopup::RateTapped);
}

// Runs at the start of each show and hide and on destruction, so it also has to work when no
// handler is attached.
void ReviewRateUsBonusPopup::RemoveButtonHandlers() {
    if (_closeButton) _closeButton->onClick().RemoveListener(this, &ReviewRateUsBonusPopup::Hide);
    if (_showRateButton) _showRateButton->onClick().RemoveListener(this, &ReviewRateUsBonusPopup::RateTapped);
}

void ReviewRateUsBonusPopup::RateTapped() {
    // Stored before the connection is known, so a tap made offline also uses up the first request.
    RatePrefs::SetIsRateShownFirstTime(true);
    Hide();
    CheckConnectionAndRateAsync().Forget();
}

Engine::Async::Task<> ReviewRateUsBonusPopup::CheckConnectionAndRateAsync() {
    _internetChecker = std::make_shared<Utils::InternetConnection::InternetChecker>();
    // The coroutine holds its own reference, so the checker lives through the await even if a
    // later tap replaces the member.
    std::shared_ptr<Utils::InternetConnection::InternetChecker> checker = _internetChecker;
    const bool online = co_await checker->CheckConnectionAsync();
    if (online) {
        // Looked up only after the await, as the controller may have gone while the probe ran.
        if (RateUs* rateUs = RateUs::Instance()) rateUs->ForceShowRate();
    } else if (Molarix::UI::ConnectionErrorPopup* popup = _connectionErrorPopup.Get()) {
        popup->ShowAsync({}).Forget();
    }
}

}  // namespace Curova::Rate
