#include "parents/rate/RateUs.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "game/shell/services/CurrentInstance.h"
#include "parents/rate/RateConfiguration.h"
#include "parents/rate/RatePrefs.h"
#include "utils/net/InternetChecker.h"

namespace Curova::Rate {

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
    if (configuration == nullptr) configuration = Engine::Assets::Current().Load<RateConfiguration>(RateConfiguration::kPath);
    if (configuration == nullptr) {
        Engine::Log::Error("[RateUs] No rate configuration: no rating request will be made", this);
    }
    LoadRateConfiguration(configuration);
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

Engine::Async::Task<> RateUs::TryShowRateAsync() {
    const bool canShow = co_await CanShowRatePopUpAsync();
    if (canShow) ForceShowRate();
}

Engine::Async::Task<bool> RateUs::CanShowRateStarButtonAsync() {
    const bool online = co_await ProbeConnectionAsync();
    co_return online && _configuration != nullptr && !RatePrefs::IsStarDiscarded() && RatePrefs::RateSession() >= _configuration->ForStarMinSession() &&
        (IsMinGameForStarReached() || RatePrefs::IsStarShown());
}

void RateUs::ForceShowRate() {
    _isRateInSessionShown = true;
    Engine::Log::Info("Call show custom rate");
    _showCustomRatePopup.Invoke();
}

}  // namespace Curova::Rate
