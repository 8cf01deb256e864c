/*
 * Counts runs and mini-game entries and turns them into rating requests. Awakening loads the
 * thresholds and counts the run; MiniGameEntered then feeds the entry counts. TryShowRateAsync
 * asks the variant, whose answer can come from IsRatingRequestDueAsync, and a yes leads to
 * ForceShowRate, which raises the popup delegate. Stored marks keep a request from being made
 * twice over an installation's life, while a flag in memory covers the current run.
 */
#include "parents/rate/RateUs.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "game/shell/services/CurrentInstance.h"
#include "parents/rate/RateConfiguration.h"
#include "parents/rate/RatePrefs.h"
#include "utils/net/InternetChecker.h"

namespace Curova::Rate {
namespace {

// The rating requests in the order they are tried. Each is made once in an installation's life,
// from the run that its element of ForPopupMinSession names on.
struct RatingRequest {
    bool (*isMade)();
    void (*markMade)(bool);
};
// The order matters twice: the index selects the run threshold, and index 0 alone has to pass
// IsFirstRequestAllowed.
constexpr std::array<RatingRequest, 3> kRatingRequests{{
    {&RatePrefs::IsRateShownFirstTime, &RatePrefs::SetIsRateShownFirstTime},
    {&RatePrefs::IsRateShownSecondTime, &RatePrefs::SetIsRateShownSecondTime},
    {&RatePrefs::IsRateShownThirdTime, &RatePrefs::SetIsRateShownThirdTime},
}};

}  // namespace

void RateUs::Reflect(Engine::TypeBuilder<RateUs>& t) {
    t.Base<Shell::IRateUs>().Field("_rateConfiguration", &RateUs::_rateConfiguration);
}

RateUs* RateUs::Instance() {
    if (IsDestroyed()) return nullptr;
    return Engine::FindFirstObjectOfType<RateUs>();
}

void RateUs::OnAwakened() {
    _internetChecker = std::make_shared<Utils::InternetConnection::InternetChecker>();
    const RateConfiguration* configuration = _rateConfiguration.Get();
    // A configuration set on the component wins over the asset at the fixed path. If both are
    // null, the session and star conditions answer no.
    if (configuration == nullptr) configuration = Engine::Assets::Current().Load<RateConfiguration>(RateConfiguration::kPath);
    if (configuration == nullptr) {
        Engine::Log::Error("[RateUs] No rate configuration: no rating request will be made", this);
    }
    LoadRateConfiguration(configuration);
    // Counted before the instance is published and the variant's hook runs, so both see the
    // current run included. The first run stores 1, and a threshold of 2 is thus met from the
    // second run on.
    RatePrefs::SetRateSession(RatePrefs::RateSession() + 1);
    Shell::CurrentInstance<Shell::IRateUs>::Set(*this);
    OnAwakenedAfterMainRateUs();
}

void RateUs::OnEnable() {
    _miniGameEntered.Add(this, &RateUs::EnterGame);
    OnEnabled();
}

void RateUs::OnDisable() {
    _miniGameEntered.Remove(this, &RateUs::EnterGame);
    OnDisabled();
}

void RateUs::EnterGame() {
    // This count starts at 0 with each controller, while the stored one grows across runs; the
    // conditions use both.
    ++_gameEntersInSession;
    RatePrefs::SetGameEnterCount(RatePrefs::GameEnterCount() + 1);
}

bool RateUs::IsMinGameForSessionReached() const {
    return _configuration != nullptr && _gameEntersInSession >= _configuration->MinGameEnterForSession();
}

bool RateUs::IsMinGameForStarReached() const {
    return _configuration != nullptr && RatePrefs::GameEnterCount() >= _configuration->ForStarMinGameEnterAmount();
}

Engine::Async::Task<bool> RateUs::ProbeConnectionAsync() {
    // The checker lives while its probe runs, even if this component goes first.
    std::shared_ptr<Utils::InternetConnection::InternetChecker> checker = _internetChecker;
    const bool online = co_await checker->CheckConnectionAsync();
    co_return online;
}

// Reads _configuration without a null test, so call it only after IsMinGameForSessionReached has
// answered true.
bool RateUs::IsFirstRequestAllowed(const RatingRequestRules& rules) const {
    return RatePrefs::GameEnterCount() >= _configuration->ForPopupMinGameEnterAmount() &&
           (rules.isFirstRequestHeldBack == nullptr || !rules.isFirstRequestHeldBack());
}

// The rules are taken by value because the coroutine still needs them after the probe, when a
// caller's temporary is gone.
Engine::Async::Task<bool> RateUs::IsRatingRequestDueAsync(RatingRequestRules rules) {
    const bool online = co_await ProbeConnectionAsync();
    if (!online) co_return false;
    // Tested again: another check may have raised this run's request while the probe ran.
    if (IsRateInSessionShown() || !IsMinGameForSessionReached()) co_return false;
    const std::array<int, 3> minSessions = _configuration->ForPopupMinSession();
    const std::size_t count = std::min(rules.requestCount, kRatingRequests.size());
    // Answers for one request at most. With thresholds 2, 8 and 16, run 8 takes the second if the
    // first is made; run 20 with none made takes the first, and the others wait for later checks.
    for (std::size_t i = 0; i < count; ++i) {
        const RatingRequest& request = kRatingRequests[i];
        if (request.isMade() || RatePrefs::RateSession() < minSessions[i]) continue;
        // Moves on instead of answering no, so a first request that is held back does not block
        // the second once its threshold is reached.
        if (i == 0 && !IsFirstRequestAllowed(rules)) continue;
        request.markMade(true);
        co_return true;
    }
    co_return false;
}

Engine::Async::Task<> RateUs::TryShowRateAsync() {
    const bool canShow = co_await CanShowRatePopUpAsync();
    if (canShow) ForceShowRate();
}

Engine::Async::Task<bool> RateUs::CanShowRateStarButtonAsync() {
    const bool online = co_await ProbeConnectionAsync();
    // With thresholds of 2 runs and 1 entry, the second run passes after a single stored entry.
    // The shown mark stands in for the entries only, not for the other conditions.
    co_return online && _configuration != nullptr && !RatePrefs::IsStarDiscarded() && RatePrefs::RateSession() >= _configuration->ForStarMinSession() &&
        (IsMinGameForStarReached() || RatePrefs::IsStarShown());
}

void RateUs::ForceShowRate() {
    // Set before the delegate is raised, so a listener that asks already finds this run's request
    // made.
    _isRateInSessionShown = true;
    Engine::Log::Info("Call show custom rate");
    _showCustomRatePopup.Invoke();
}

}  // namespace Curova::Rate
