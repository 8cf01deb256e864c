/*
 * Links the placement page's browser events to the menu's idle timer and the banner, and answers
 * connection and readiness questions for callers that find it through the current-instance slots.
 * Awake fills those slots if they are free, Inject stores the scope's services, and Start
 * subscribes to the live placement service that OnDestroy later leaves. The placement service can
 * vanish before the helper does, so stored raw pointers are compared with its current instance
 * before use. The asynchronous methods end through the destroy token or the caller's token.
 */
#include "services/web/monetization/MonetizationHelper.h"

#include <utility>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/async/WithCancellation.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IConnectionErrorPopup.h"
#include "services/account/IUserAccountService.h"
#include "services/analytics/IEventService.h"
#include "services/web/monetization/SoundPlayer.h"
#include "services/web/plaxi/PlaxiAbTests.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiService.h"
#include "utils/net/InternetChecker.h"

namespace Runtime::Monetization {

using Engine::Async::CancellationToken;
using Engine::Async::Task;

namespace {

// The count is tested first because GetTouch(0) needs at least one touch. Only the first touch is
// looked at, so a second finger put down during a held touch does not count.
bool TouchBegan() {
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

}  // namespace

void MonetizationHelper::Reflect(Engine::TypeBuilder<MonetizationHelper>& t) {
    t.Base<Curova::Shell::IMonetizationHelper>()
        .Field("_soundPlayer", &MonetizationHelper::_soundPlayer)
        .Field("_connectionError", &MonetizationHelper::_connectionError)
        .Method("ResetInterstitialTimer", &MonetizationHelper::ResetInterstitialTimer)
        .Method("PlayCallParentsSound", &MonetizationHelper::PlayCallParentsSound);
}

MonetizationHelper* MonetizationHelper::Instance() { return Curova::Shell::CurrentInstance<MonetizationHelper>::Get(); }

MonetizationHelper::MonetizationHelper() = default;
// Defined here because the header only forward-declares InternetChecker, and unique_ptr needs the
// complete type to delete it.
MonetizationHelper::~MonetizationHelper() = default;

void MonetizationHelper::Awake() {
    _destroyToken = Engine::Async::GetDestroyCancellationToken(*this);
    _internetChecker = std::make_unique<Utils::InternetConnection::InternetChecker>();
    // The first helper stays the one while it lives.
    if (Instance() == nullptr) {
        Curova::Shell::CurrentInstance<MonetizationHelper>::Set(*this);
        // The concrete class and the interface have separate slots, so both are set together to
        // name the same helper.
        Curova::Shell::CurrentInstance<Curova::Shell::IMonetizationHelper>::Set(*this);
    }
}

void MonetizationHelper::Start() {
    // Set before the service check, so that GetMonetizationAsync stops waiting even when there is
    // no placement service.
    _started = true;
    Plaxi::PlaxiService* service = LivePlaxiService();
    if (service == nullptr) {
        Engine::Log::Warning("[MonetizationHelper] No placement service: the page's browser goes unheard", this);
        return;
    }
    service->BrowserOpened().Add(this, &MonetizationHelper::ChangeInterstitialTimerActivity);
    service->BrowserOpened().Add(this, &MonetizationHelper::ChangeBannerState);
    _listenedTo = service;
}

void MonetizationHelper::OnDestroy() {
    // Only the address is compared, so a service that is already gone is not dereferenced; its
    // handlers are left alone.
    if (_listenedTo != nullptr && _listenedTo == Plaxi::PlaxiService::Instance()) {
        _listenedTo->BrowserOpened().Remove(this, &MonetizationHelper::ChangeBannerState);
        _listenedTo->BrowserOpened().Remove(this, &MonetizationHelper::ChangeInterstitialTimerActivity);
    }
    _listenedTo = nullptr;
    _internetChecker.reset();
}

void MonetizationHelper::Inject(Engine::DI::Container& container) {
    // This pointer guards the other two: if it resolves to null, both accessors return null even
    // when their own service was found.
    _scopeService = container.TryResolve<Plaxi::PlaxiService>();
    _eventService = container.TryResolve<Analytics::IEventService>();
    _accountService = container.TryResolve<User::IUserAccountService>();
}

Analytics::IEventService* MonetizationHelper::EventService() const {
    // Once the placement service is replaced or gone the addresses differ, and the caller gets
    // null instead of a stale pointer.
    return _scopeService != nullptr && _scopeService == Plaxi::PlaxiService::Instance() ? _eventService : nullptr;
}

User::IUserAccountService* MonetizationHelper::AccountService() const {
    return _scopeService != nullptr && _scopeService == Plaxi::PlaxiService::Instance() ? _accountService : nullptr;
}

Curova::Shell::IConnectionErrorPopup* MonetizationHelper::ConnectionError() const { return _connectionError.Get(); }

// Asks the proxy afresh on each call and stores nothing; null means that either the proxy or its
// service is missing.
Plaxi::PlaxiService* MonetizationHelper::LivePlaxiService() const {
    Plaxi::PlaxiProxy* proxy = Plaxi::PlaxiProxy::Instance();
    return proxy != nullptr ? proxy->plaxiService() : nullptr;
}

// --- The idle timer -----------------------------------------------------------------------------------

void MonetizationHelper::OnMenuLoaded() {
    _lastLoadedCharacters.clear();
    _interstitialTimerDisabled = false;
    // Must be true before Updater runs, since its loop tests the flag before the first wait.
    _checkingTouch = true;
    StartInterstitialTimer().Forget();
    Updater().Forget();
}

void MonetizationHelper::ChangeInterstitialTimerActivity(bool state) {
    // True switches the timer off and false switches it on; both put the value back to 90, so
    // closing the browser gives a full period again.
    _interstitialTimerDisabled = state;
    _interstitialTimer = kInterstitialTimerReset;
}

Task<> MonetizationHelper::StartInterstitialTimer() {
    if (!_interstitialTimerStarted) _interstitialTimerStarted = true;
    co_return;
}

Task<> MonetizationHelper::Updater() {
    // Every watcher does the same; one ends after the first touch that begins once CheckingTouch
    // is false, or with the helper.
    const CancellationToken token = _destroyToken;
    while (_checkingTouch) {
        auto touched = Engine::Async::WaitUntil(&TouchBegan, token);
        co_await touched;
        _interstitialTimer = kInterstitialTimerReset;
    }
}

void MonetizationHelper::ChangeBannerState(bool state) {
    if (Plaxi::PlaxiProxy* proxy = Plaxi::PlaxiProxy::Instance()) {
        proxy->BlockBanner(state);
        proxy->SetNonBannerArea(state);
    }
}

// --- Voice, connection, readiness ------------------------------------------------------------------

void MonetizationHelper::PlayCallParentsSound() {
    if (SoundPlayer* player = _soundPlayer.Get()) player->PlayParentalSound();
}

Task<bool> MonetizationHelper::CheckInternetWithPopUp() {
    Task<bool> checked = _internetChecker->CheckConnectionAsync();
    const bool connected = co_await checked;
    if (connected) co_return true;
    // The result is false even when no popup is set in the scene.
    if (Curova::Shell::IConnectionErrorPopup* popup = _connectionError.Get()) popup->ShowAsync(_destroyToken).Forget();
    co_return false;
}

Task<> MonetizationHelper::GetMonetizationAsync(CancellationToken token) {
    const Engine::Ref<MonetizationHelper> self = this;
    // A destroyed helper also satisfies the condition, so a caller is not left waiting for a Start
    // that cannot come. The reference is tested again after the waits, before members are used.
    auto started = Engine::Async::WaitUntil([self] { return !self || self->_started; }, token);
    co_await started;
    if (!self) co_return;
    // The check takes no token itself, so the caller's token is attached from outside; the wait
    // for the tests below does the same.
    Task<bool> checked = Engine::Async::WithCancellation(_internetChecker->CheckConnectionAsync(), token);
    const bool online = co_await checked;
    if (!online || !self) co_return;
    Plaxi::PlaxiService* service = LivePlaxiService();
    if (service == nullptr) co_return;
    Task<> abTests = Engine::Async::WithCancellation(service->AbTests().WhenStartEnded(), token);
    co_await abTests;
}

}  // namespace Runtime::Monetization
