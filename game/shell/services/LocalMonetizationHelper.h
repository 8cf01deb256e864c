#pragma once

#include "engine/core/Behaviour.h"
#include "game/shell/services/IMonetizationHelper.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Shell {

// The monetization helper of a build without web placements: it keeps the timer flags it is
// given and is always ready. Put in the first scene: on waking it becomes the run's helper and
// survives scene loads.
class LocalMonetizationHelper : public Engine::Behaviour, public IMonetizationHelper {
public:
    static void Reflect(Engine::TypeBuilder<LocalMonetizationHelper>& t);

    void Awake() override;

    bool TimerInMenu() const override { return _timerInMenu; }
    void SetTimerInMenu(bool inMenu) override { _timerInMenu = inMenu; }
    bool CheckingTouch() const override { return _checkingTouch; }
    void SetCheckingTouch(bool checking) override { _checkingTouch = checking; }
    void OnMenuLoaded() override;
    void ChangeInterstitialTimerActivity(bool disabled) override { _interstitialTimerDisabled = disabled; }
    // Completed at once; cancelled when the token already is.
    Engine::Async::Task<> GetMonetizationAsync(Engine::Async::CancellationToken token) override;

    bool isInterstitialTimerDisabled() const { return _interstitialTimerDisabled; }

private:
    bool _timerInMenu = false;
    bool _checkingTouch = false;
    bool _interstitialTimerDisabled = false;
};

}  // namespace Curova::Shell
