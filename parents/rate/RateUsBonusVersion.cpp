/*
 * Adds a review popup to the rate-us flow. A menu opening raises it when its conditions hold, and
 * a run that did so makes no conditional rating request afterwards. Otherwise the decision goes to
 * the base class, with three requests and the stored bonus flag as the brake on the first.
 */
#include "parents/rate/RateUsBonusVersion.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "parents/rate/RateBonusData.h"
#include "parents/rate/RatePrefs.h"
#include "utils/storage/PrefsStorage.h"

namespace Curova::Rate {

void RateUsBonusVersion::Reflect(Engine::TypeBuilder<RateUsBonusVersion>& t) {
    t.Base<RateUs>();
}

Engine::Delegate<>& RateUsBonusVersion::ShowRateUsPopup() {
    static Engine::Delegate<> showRateUsPopup;
    return showRateUsPopup;
}

void RateUsBonusVersion::OnAwakened() {
    // The base comes first: it loads the configuration and counts the run before menu openings can
    // arrive.
    RateUs::OnAwakened();
    MenuOpened().Add(this, &RateUsBonusVersion::OnMenuOpened);
}

void RateUsBonusVersion::OnDestroyed() {
    RateUs::OnDestroyed();
    MenuOpened().Remove(this, &RateUsBonusVersion::OnMenuOpened);
}

bool RateUsBonusVersion::CanShowRateUsPopup() const {
    return !IsRateInSessionShown() && !RatePrefs::IsRateUsPopupShown() && GameEntersInSession() > 0;
}

void RateUsBonusVersion::OnMenuOpened() {
    if (!CanShowRateUsPopup()) return;
    if (!ShowRateUsPopup().empty()) ShowRateUsPopup().Invoke();
    _isRateUsPopupShownInSession = true;
    RatePrefs::SetIsRateUsPopupShown(true);
}

Engine::Async::Task<bool> RateUsBonusVersion::CanShowRatePopUpAsync() {
    // Uses the flag of this run, not the stored mark, which stays true for good and would stop the
    // rating requests of all later runs.
    if (_isRateUsPopupShownInSession || IsRateInSessionShown()) co_return false;
    const bool reached = co_await IsConditionReachedAsync();
    co_return reached;
}

bool RateUsBonusVersion::BonusRateActive() {
    const Utils::Storage::PrefsStorage storage(RateBonusData::kGroup);
    if (!storage.IsExists(RateBonusData::kDownloadedJsonDataKey)) return false;
    try {
        return storage.Load<bool>(RateBonusData::kDownloadedJsonDataKey);
    } catch (const std::exception&) {
        Engine::Log::Warning("[RateUsBonusVersion] The stored bonus flag is unreadable: it counts as off");
        return false;
    }
}

Engine::Async::Task<bool> RateUsBonusVersion::IsConditionReachedAsync() {
    // BonusRateActive is passed as a function, so the flag is read after the probe and a value
    // stored in the meantime still counts.
    return IsRatingRequestDueAsync({.requestCount = 3, .isFirstRequestHeldBack = &RateUsBonusVersion::BonusRateActive});
}

}  // namespace Curova::Rate
