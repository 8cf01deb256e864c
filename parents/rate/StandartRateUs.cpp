#include "parents/rate/StandartRateUs.h"

#include "engine/data/TypeBuilder.h"
#include "parents/rate/IRateConfiguration.h"
#include "parents/rate/RatePrefs.h"

namespace Curova::Rate {

void StandartRateUs::Reflect(Engine::TypeBuilder<StandartRateUs>& t) {
    t.Base<RateUs>();
}

Engine::Async::Task<bool> StandartRateUs::CanShowRatePopUpAsync() {
    if (IsRateInSessionShown()) co_return false;
    const bool reached = co_await IsConditionReachedAsync();
    co_return reached;
}

Engine::Async::Task<bool> StandartRateUs::IsConditionReachedAsync() {
    const bool online = co_await ProbeConnectionAsync();
    if (!online) co_return false;
    // Tested again: another check may have raised this run's request while the probe ran.
    if (IsRateInSessionShown() || !IsMinGameForSessionReached()) co_return false;
    const IRateConfiguration& configuration = *Configuration();
    const std::array<int, 3> minSessions = configuration.ForPopupMinSession();
    if (!RatePrefs::IsRateShownFirstTime() &&
        RatePrefs::GameEnterCount() >= configuration.ForPopupMinGameEnterAmount() &&
        RatePrefs::RateSession() >= minSessions[0]) {
        RatePrefs::SetIsRateShownFirstTime(true);
        co_return true;
    }
    if (!RatePrefs::IsRateShownSecondTime() && RatePrefs::RateSession() >= minSessions[1]) {
        RatePrefs::SetIsRateShownSecondTime(true);
        co_return true;
    }
    co_return false;
}

}  // namespace Curova::Rate
