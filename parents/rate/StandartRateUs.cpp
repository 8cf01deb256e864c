/*
 * Refuses at once when this run has already made its request, and otherwise leaves the decision to
 * the base class with a limit of two requests.
 */
#include "parents/rate/StandartRateUs.h"

#include "engine/data/TypeBuilder.h"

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
    return IsRatingRequestDueAsync({.requestCount = 2});
}

}  // namespace Curova::Rate
