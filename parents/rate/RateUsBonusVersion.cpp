#include "parents/rate/RateUsBonusVersion.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "parents/rate/IRateConfiguration.h"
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
    const bool online = co_await ProbeConnectionAsync();
    if (!online) co_return false;
    // Tested again: another check may have raised this run's request while the probe ran.
    if (IsRateInSessionShown() || !IsMinGameForSessionReached()) co_return false;
    const IRateConfiguration& configuration = *Configuration();
    const std::array<int, 3> minSessions = configuration.ForPopupMinSession();
    if (!RatePrefs::IsRateShownFirstTime() &&
        RatePrefs::GameEnterCount() >= configuration.ForPopupMinGameEnterAmount() &&
        RatePrefs::RateSession() >= minSessions[0] && !BonusRateActive()) {
        RatePrefs::SetIsRateShownFirstTime(true);
        co_return true;
    }
    if (!RatePrefs::IsRateShownSecondTime() && RatePrefs::RateSession() >= minSessions[1]) {
        RatePrefs::SetIsRateShownSecondTime(true);
        co_return true;
    }
    if (!RatePrefs::IsRateShownThirdTime() && RatePrefs::RateSession() >= minSessions[2]) {
        RatePrefs::SetIsRateShownThirdTime(true);
        co_return true;
    }
    co_return false;
}

}  // namespace Curova::Rate
