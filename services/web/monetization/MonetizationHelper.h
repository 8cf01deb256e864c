#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/shell/services/IMonetizationHelper.h"

namespace Analytics {
class IEventService;
}
namespace Curova::Shell {
class IConnectionErrorPopup;
}
namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Runtime::Plaxi {
class PlaxiService;
}
namespace Runtime::User {
class IUserAccountService;
}
namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Runtime::Monetization {

class SoundPlayer;

// The process-wide helper the scenes and the parents' area consult without being injected: the
// characters loaded since the menu, the menu's idle timer, the parents-call voice, a connection
// check that shows the connection-error popup, and the readiness the menu waits for. While the
// placement page shows its browser it switches the idle timer off, blocks the banner and marks
// the screen as one without banner. The first helper made is Instance() while it lives.
class MonetizationHelper : public Engine::Behaviour,
                           public Engine::DI::IInjectable,
                           public Curova::Shell::IMonetizationHelper {
public:
    // Seconds the idle countdown starts from.
    static constexpr float kInterstitialTimerReset = 90.f;

    static void Reflect(Engine::TypeBuilder<MonetizationHelper>& t);

    // The first helper made, while it lives.
    static MonetizationHelper* Instance();

    MonetizationHelper();
    ~MonetizationHelper() override;

    void Awake() override;
    // Listens to the placement page's browser (without a placement service: one warning).
    void Start() override;
    void OnDestroy() override;
    // The scope's event and account services (read back while its placement service lives).
    void Inject(Engine::DI::Container& container) override;

    Analytics::IEventService* EventService() const;
    User::IUserAccountService* AccountService() const;
    // The popup of the scene data's "_connectionError".
    Curova::Shell::IConnectionErrorPopup* ConnectionError() const;

    void SetLoadedCharacter(std::string id) { _lastLoadedCharacters.push_back(std::move(id)); }
    // IMonetizationHelper
    bool TimerInMenu() const override { return _timerInMenu; }
    void SetTimerInMenu(bool inMenu) override { _timerInMenu = inMenu; }
    bool CheckingTouch() const override { return _checkingTouch; }
    void SetCheckingTouch(bool checking) override { _checkingTouch = checking; }
    // Empties the character list, switches the idle timer on, starts its countdown (once per
    // helper) and another touch watcher.
    void OnMenuLoaded() override;
    void ChangeInterstitialTimerActivity(bool state) override;
    // Completes once the helper has started and, when the device is online, once the placement
    // A/B tests' start sequence has ended (however it ended). Ends cancelled with `token`.
    Engine::Async::Task<> GetMonetizationAsync(Engine::Async::CancellationToken token) override;

    void ResetInterstitialTimer() { _interstitialTimer = kInterstitialTimerReset; }
    void PlayCallParentsSound();
    // True when online; otherwise shows the connection-error popup (not awaited) and is false.
    Engine::Async::Task<bool> CheckInternetWithPopUp();

    const std::vector<std::string>& lastLoadedCharacters() const { return _lastLoadedCharacters; }
    float interstitialTimer() const { return _interstitialTimer; }
    bool isInterstitialTimerStarted() const { return _interstitialTimerStarted; }
    bool isInterstitialTimerDisabled() const { return _interstitialTimerDisabled; }

private:
    Engine::Async::Task<> StartInterstitialTimer();
    Engine::Async::Task<> Updater();
    void ChangeBannerState(bool state);
    Plaxi::PlaxiService* LivePlaxiService() const;

    Engine::Ref<SoundPlayer> _soundPlayer;
    Engine::Ref<Curova::Shell::IConnectionErrorPopup> _connectionError;
    Plaxi::PlaxiService* _scopeService = nullptr;  // what ties the injected services' lifetime
    Analytics::IEventService* _eventService = nullptr;
    User::IUserAccountService* _accountService = nullptr;
    std::unique_ptr<Utils::InternetConnection::InternetChecker> _internetChecker;
    Engine::Async::CancellationToken _destroyToken;

    std::vector<std::string> _lastLoadedCharacters;
    float _interstitialTimer = kInterstitialTimerReset;
    bool _interstitialTimerStarted = false;
    bool _interstitialTimerDisabled = false;
    bool _checkingTouch = false;
    bool _timerInMenu = false;
    bool _started = false;
    // The service whose browser it listens to, while it is the run's live one.
    Plaxi::PlaxiService* _listenedTo = nullptr;
};

}  // namespace Runtime::Monetization
