/*
 * Links the star object in a scene to the rate-us controller. Start launches the asynchronous
 * check, and a yes shows the object and stores the shown mark; a tap goes straight to the
 * controller's unconditional request. The discard delegate is static, so whoever raises it needs
 * no reference to a star.
 */
#include "parents/rate/RateStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUs.h"

namespace Curova::Rate {

void RateStar::Reflect(Engine::TypeBuilder<RateStar>& t) {
    t.Method("ShowRatePopup", &RateStar::ShowRatePopup);
}

Engine::Delegate<>& RateStar::DiscardStar() {
    static Engine::Delegate<> discardStar;
    return discardStar;
}

void RateStar::Start() {
    TryToShowRateStarAsync().Forget();
    // Hidden until the check answers yes, whatever the scene shows at first.
    Hide();
    OnStarted();
}

void RateStar::OnEnable() {
    // Listening follows the active state: hiding the star ends it and showing the star starts it
    // again.
    DiscardStar().Add(this, &RateStar::DiscardStarButton);
}

void RateStar::OnDisable() {
    DiscardStar().Remove(this, &RateStar::DiscardStarButton);
}

Engine::Async::Task<> RateStar::TryToShowRateStarAsync() {
    RateUs* rateUs = RateUs::Instance();
    if (rateUs == nullptr) {
        Engine::Log::Warning("[RateStar] No rate-us controller in the loaded scenes", this);
        co_return;
    }
    const bool canShow = co_await rateUs->CanShowRateStarButtonAsync();
    if (canShow) {
        Show();
        // From now on this mark replaces the entry count in the controller's star check; the other
        // conditions still apply.
        RatePrefs::SetIsStarShown(true);
    }
}

void RateStar::ShowRatePopup() {
    if (RateUs* rateUs = RateUs::Instance()) {
        rateUs->ForceShowRate();
    } else {
        Engine::Log::Warning("[RateStar] No rate-us controller in the loaded scenes", this);
    }
}

void RateStar::Show() {
    // The controller's check has tested the discard too; this test also covers subclasses that
    // call Show directly.
    if (!RatePrefs::IsStarDiscarded()) gameObject().SetActive(true);
}

void RateStar::Hide() {
    gameObject().SetActive(false);
}

void RateStar::DiscardStarButton() {
    if (RatePrefs::IsStarDiscarded()) return;
    RatePrefs::SetIsStarDiscarded(true);
    Hide();
}

}  // namespace Curova::Rate
