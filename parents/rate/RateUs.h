#pragma once

#include <cstddef>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "game/shell/services/IRateUs.h"
#include "utils/extensions/BehaviourSingleton.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Curova::Rate {

class IRateConfiguration;
class RateConfiguration;

// Decides when the game asks for a store rating and keeps the counters that rests on (RatePrefs).
// It draws nothing: a request raises ShowCustomRatePopup, which the rate gate answers. One
// instance lives for the run, kept across scene loads; the decision itself is the variant's
// (StandartRateUs, RateUsBonusVersion), so a variant must be in a loaded scene, at the latest the
// menu's. Main thread.
class RateUs : public Utils::BehaviourSingleton<RateUs>, public Shell::IRateUs {
public:
    static void Reflect(Engine::TypeBuilder<RateUs>& t);

    // The run's controller; null while no variant is in a loaded scene (none can be made on
    // demand), and once it was destroyed.
    static RateUs* Instance();

    const IRateConfiguration* Configuration() const { return _configuration; }
    bool IsRateInSessionShown() const { return _isRateInSessionShown; }

    Engine::Delegate<>& MiniGameEntered() override { return _miniGameEntered; }
    Engine::Delegate<>& MenuOpened() override { return _menuOpened; }
    // Raised for every rating request.
    Engine::Delegate<>& ShowCustomRatePopup() { return _showCustomRatePopup; }

    // Raises the rating request when the variant's conditions hold; started and not awaited.
    Engine::Async::Task<> TryShowRateAsync() override;
    // Online, the star not discarded, enough runs, and enough entries or the star shown before.
    Engine::Async::Task<bool> CanShowRateStarButtonAsync();
    // No platform review prompt is ever shown.
    bool CanShowNativeRate() const { return false; }
    // Raises the rating request without any condition and marks it made for this run.
    virtual void ForceShowRate();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwakened() override;
    virtual void OnAwakenedAfterMainRateUs() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void LoadRateConfiguration(const IRateConfiguration* configuration) { _configuration = configuration; }
    virtual Engine::Async::Task<bool> CanShowRatePopUpAsync() = 0;

    // How a variant makes the rating requests: how many of the three it makes, and what holds
    // back the first (read only when the first is otherwise due; null: nothing).
    struct RatingRequestRules {
        std::size_t requestCount = 2;
        bool (*isFirstRequestHeldBack)() = nullptr;
    };
    // After one connectivity probe: online, no request raised in this run meanwhile, enough
    // mini-game entries in the run, and then the first of the variant's requests not made yet
    // whose run threshold is reached (the first request also needs enough entries in total).
    // That request's marker is stored at once and the answer is true.
    Engine::Async::Task<bool> IsRatingRequestDueAsync(RatingRequestRules rules);

    bool IsMinGameForSessionReached() const;
    int GameEntersInSession() const { return _gameEntersInSession; }
    // One connectivity probe; true when online.
    Engine::Async::Task<bool> ProbeConnectionAsync();

private:
    bool IsMinGameForStarReached() const;
    bool IsFirstRequestAllowed(const RatingRequestRules& rules) const;
    void EnterGame();

    Engine::Ref<RateConfiguration> _rateConfiguration;
    const IRateConfiguration* _configuration = nullptr;
    bool _isRateInSessionShown = false;
    Engine::Delegate<> _miniGameEntered;
    Engine::Delegate<> _menuOpened;
    Engine::Delegate<> _showCustomRatePopup;
    int _gameEntersInSession = 0;
    std::shared_ptr<Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace Curova::Rate
